#include "framework/ui/collecting/AnimExploseConfig.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(AnimExploseConfig);

void AnimExploseConfig::Describe(Fields& f) {
    AnimConfig::Describe(f);
    f.Optional("radius", radius);
    f.Optional("scale", scale);
    f.Optional("exploseDuration", exploseDuration);
    f.Optional("flyDuration", flyDuration);
    f.Optional("exploseEase", exploseEase);
}

void AnimExploseConfig::GeneratePoints() {
    points.clear();
    for (int i = 0; i < maxUnit; ++i) {
        const float angle = Random::Effects().Unit() * 2 * std::numbers::pi_v<float>;
        // The root spreads the points evenly over the ring's area.
        const float distance = radius * std::sqrt(Random::Effects().Range(0.5f, 1.0f));
        points.emplace_back(distance * std::cos(angle), distance * std::sin(angle), 0);
    }
}

// The burst is laid out in the units of the node's own canvas, not in an overlay's world units, which are the screen's
// pixels: so it keeps its size beside the rest of the screen on every display.
void AnimExploseConfig::Collect(int64_t amount) {
    AnimConfig::Collect(amount);
    for (const Vec3& offset : std::span(points).first(static_cast<size_t>(MaxUnit()))) {
        const float duration = Draw(exploseDuration);
        const Ref<Node> unit = CreateUnitHere(Draw(scale));
        Tween::LocalMove(unit, offset, duration).Ease(exploseEase).OnComplete(this, [this, unit] {
            FlyToTarget(unit, Draw(flyDuration));
        });
    }
}

} // namespace zelto
