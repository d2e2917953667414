/*
 * Starts a light's endless sway from the level position, with pace, angle and side drawn afresh
 * from the caller's stream on each call.
 */
#include "games/colourchain/fx/LightSwing.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/scene/Node.h"

namespace ZMR {

void SwingLight(Node& light, RandomStream& random, float minSeconds, float maxSeconds) {
    const float duration = random.Range(minSeconds, maxSeconds);
    const float angle = random.Range(15.0f, 40.0f);
    const float sign = random.Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
    // A second call replaces the running swing; levelling the light then removes the angle that
    // swing left.
    Tween::Kill(light);
    light.SetLocalEulerAngles({});
    Tween::LocalRotate(light, {0, 0, sign * angle}, duration).Ease(Ease::InOutSine).Yoyo();
}

} // namespace ZMR
