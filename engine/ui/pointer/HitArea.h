// An unseen graphic that makes its node's rect take the pointer.
#pragma once

#include "engine/render/Graphic.h"

inline namespace engine {

class HitArea : public Graphic {
public:
    HitArea() { raycastTarget = true; }

    // Makes the node take the pointer: through the graphic that it has, or else a new HitArea.
    static void Ensure(Node& node);

private:
    void BuildMesh(Mesh&) override {}
};

} // namespace engine
