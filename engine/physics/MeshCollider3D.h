// The shape of a mesh: the mesh given in code, else the one of the MeshRenderer on its node. Convex, it is the hull
// around the mesh's points and can be a moving body's; otherwise it is the triangles themselves and stands still (or
// moves as a kinematic body).
#pragma once

#include "engine/physics/Collider3D.h"

inline namespace engine {

class Mesh3D;

class MeshCollider3D : public Collider3D {
public:
    void SetMesh(std::shared_ptr<const Mesh3D> value);
    std::shared_ptr<const Mesh3D> UsedMesh() const;

    void Describe(Fields& f) override;

    bool convex = true;

private:
    std::unique_ptr<btCollisionShape> MakeShape() override;
    bool CanMove() const override { return convex; }

    std::shared_ptr<const Mesh3D> mesh;
    // What a shape of triangles reads from.
    std::shared_ptr<void> triangles;
};

} // namespace engine
