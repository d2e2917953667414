/*
 * Gives each unit two tweens of the same length, a steady one sideways and a bouncing one
 * downwards, which together look like a fall to one side. The end of the fall sends the unit on to
 * FlyToTarget. No points are used, as each place is drawn when the unit starts.
 */
#include "framework/ui/collecting/AnimDropConfig.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(AnimDropConfig);

void AnimDropConfig::Describe(Fields& f) {
    AnimConfig::Describe(f);
    f.Optional("overshoot", overshoot);
    f.Optional("dropY", dropY);
    f.Optional("paddingX", paddingX);
    f.Optional("expandX", expandX);
    f.Optional("scale", scale);
    f.Optional("dropDuration", dropDuration);
    f.Optional("flyDuration", flyDuration);
}

// Laid out in the node's own canvas units, as the burst is.
void AnimDropConfig::Collect(int64_t amount) {
    AnimConfig::Collect(amount);
    for (int i = 0; i < MaxUnit(); ++i) {
        const float duration = Draw(dropDuration);
        const float spread = Random::Effects().Range(-expandX, expandX);
        const Ref<Node> unit = CreateUnitHere(Draw(scale));
        // The padding pushes a unit further out on its own side: with the defaults a spread of 30
        // ends at 80 and one of -30 at -80, which leaves the middle free.
        Tween::LocalMoveX(unit, spread + paddingX * glm::sign(spread), duration).Ease(Ease::Linear);
        Tween::LocalMoveY(unit, -dropY, duration).Ease(Ease::OutBounce, overshoot).OnComplete(this, [this, unit] {
            FlyToTarget(unit, Draw(flyDuration));
        });
    }
}

} // namespace zelto
