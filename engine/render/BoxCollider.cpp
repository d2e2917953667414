/*
 * Keeps a list of the enabled box colliders and answers ray and point queries by testing them one
 * after another. OnEnable and OnDisable maintain the list; RaycastAll filters it by layer and
 * distance and sorts the hits, and Raycast and OverlapPoint build on its result. The box itself is
 * tested in the node's own space, so a turned node needs no special case.
 */
#include "engine/render/BoxCollider.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(BoxCollider);

namespace {

// Where a point query starts: in front of anything in a scene.
constexpr float Foremost = -10000;

std::vector<Ref<BoxCollider>>& Enabled() {
    static std::vector<Ref<BoxCollider>> colliders;
    return colliders;
}

} // namespace

const std::vector<Ref<BoxCollider>>& BoxCollider::All() {
    return Enabled();
}

std::optional<RayHit> BoxCollider::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> BoxCollider::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (const Ref<BoxCollider>& collider : Enabled()) {
        if (!layers.Contains(collider->GetNode().Layer())) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider, ray.At(*distance), *distance});
    }
    // Stable, so boxes hit at the same distance keep the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

Ref<BoxCollider> BoxCollider::OverlapPoint(Vec2 point, LayerMask layers) {
    // The ray keeps its default direction, +z with length 1, so the nearest hit is the lowest z: a
    // front face at z 5 is hit at 10005.
    const std::optional<RayHit> hit = Raycast({Vec3(point, Foremost)}, Unlimited, layers);
    return hit ? hit->collider : nullptr;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    Mat4 toWorld = GetNode().WorldMatrix();
    // Flat things are often scaled with a z of 0, and stay pickable.
    if (toWorld[2] == Vec4(0)) toWorld[2] = Vec4(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), 0);
    // A node flattened along x or y has no inverse and can't be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    // The ray goes into local space with its direction unnormalised, so the distance returned
    // still counts along the world ray.
    return Bounds::Around(centre, size).Intersect(ray.Transformed(glm::inverse(toWorld)));
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::Around(centre, size).Transformed(GetNode().WorldMatrix());
}

void BoxCollider::OnEnable() {
    Enabled().emplace_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Enabled(), this);
}

void BoxCollider::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("centre", centre);
    f.Optional("size", size);
}

} // namespace engine
