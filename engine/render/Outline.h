// A line of even width around the silhouette of its node's mesh, drawn behind it. The width is in screen pixels and
// tweens like any float; the component's enabled switch shows and hides it.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Outline : public Component {
public:
    void Describe(Fields& f) override;

    float width = 0;
    Color color{1, 0.85f, 0.2f, 1};
};

} // namespace engine
