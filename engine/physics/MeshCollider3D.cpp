/*
 * Turns a mesh into a Bullet shape, either the hull around its points or its triangles as they
 * are. MakeShape asks UsedMesh for the source and gives no shape when there is nothing to build
 * from.
 */
#include "engine/physics/MeshCollider3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(MeshCollider3D);

void MeshCollider3D::SetMesh(std::shared_ptr<const Mesh3D> value) {
    mesh = std::move(value);
    Rebuild();
}

std::shared_ptr<const Mesh3D> MeshCollider3D::UsedMesh() const {
    if (mesh) return mesh;
    const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

std::unique_ptr<btCollisionShape> MeshCollider3D::MakeShape() {
    const std::shared_ptr<const Mesh3D> used = UsedMesh();
    if (!used || used->Vertices().empty()) return nullptr;
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vertex3D& vertex : used->Vertices()) {
            const Vec3 point = vertex.position;
            hull->addPoint({point.x, point.y, point.z}, false);
        }
        // The points were added without updating the bounds, so they are worked out once here.
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        return hull;
    }
    if (used->Indices().size() < 3) return nullptr;
    auto source = std::make_shared<btTriangleMesh>(true, false);
    const auto& vertices = used->Vertices();
    const auto& indices = used->Indices();
    const auto at = [&](std::uint32_t index) {
        const Vec3 point = vertices[index].position;
        return btVector3(point.x, point.y, point.z);
    };
    // Indices left over after the last full triple are ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        source->addTriangle(at(indices[i]), at(indices[i + 1]), at(indices[i + 2]));
    // btBvhTriangleMeshShape only points at the triangle mesh and doesn't own it, so this member
    // has to keep it alive while the shape is in use.
    triangles = source;
    return std::make_unique<btBvhTriangleMeshShape>(source.get(), true);
}

void MeshCollider3D::Describe(Fields& f) {
    Collider3D::Describe(f);
    f.Optional("convex", convex);
}

} // namespace engine
