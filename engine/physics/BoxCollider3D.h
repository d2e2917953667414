// A box about the node's origin, moved by `centre`.
#pragma once

#include "engine/physics/Collider3D.h"

inline namespace engine {

class BoxCollider3D : public Collider3D {
public:
    void Describe(Fields& f) override;

    Vec3 size{1};

private:
    std::unique_ptr<btCollisionShape> MakeShape() override;
};

} // namespace engine
