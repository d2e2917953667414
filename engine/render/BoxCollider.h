// A box on a node that rays and points can pick while it is enabled.
#pragma once

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

inline namespace engine {

class BoxCollider;

struct RayHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

class BoxCollider : public Component {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    static const std::vector<Ref<BoxCollider>>& All();
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = {});
    // Nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = {});
    // The box of lowest z over a point of the world's xy plane.
    static Ref<BoxCollider> OverlapPoint(Vec2 point, LayerMask layers = {});

    // How far along the ray it is hit.
    std::optional<float> Intersect(const Ray& ray) const;
    Bounds WorldBounds() const;

    void Describe(Fields& f) override;

    Vec3 centre{0};
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
