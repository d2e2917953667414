#include "engine/physics/BoxCollider3D.h"

#include <btBulletDynamicsCommon.h>

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(BoxCollider3D);

namespace {

// The shape is kept inside the box by this much, which must stay well under the smallest side.
constexpr float Margin = 0.02f;

} // namespace

std::unique_ptr<btCollisionShape> BoxCollider3D::MakeShape() {
    const Vec3 half = glm::max(glm::abs(size) * 0.5f, Vec3(1e-3f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    box->setMargin(std::min(Margin, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

void BoxCollider3D::Describe(Fields& f) {
    Collider3D::Describe(f);
    f.Optional("size", size);
}

} // namespace engine
