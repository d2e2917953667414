// The win's banner. The top canvas's banner and `VictoryEffect` share one entrance: it drops in from above, bounces
// and sways until 1.46 s. They differ only in the way out:
//   the top canvas's banner rises to its resting place (0.6 s) and stays until the end popup moves it;
//   `VictoryEffect` shrinks to 0.3 and fades (0.4 s), then hides itself, 1.86 s in all.
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace tevrinquass {

// Alpha 1, 3.5 times its size and 600 above `startPos`; down and to size in 0.4 s, a bounce, then a sway of size and
// height until `victoryHoldSeconds`, when the sway (tagged `loopId`) stops. Game time.
Tween PlayVictoryEntrance(const Ref<Node>& banner, Vec3 startPos, const std::string& loopId);
inline constexpr float victoryHoldSeconds = 1.46f;

class VictoryEffect : public Component {
public:
    void Describe(Fields& f) override;

    // Shows the effect and plays it. No flow plays it: the win shows the top canvas's banner and reads only the
    // length of this one.
    void Play();
    Tween PlayAnim();
    // The entrance and the way out.
    static float GetTime() { return victoryHoldSeconds + 0.4f; }

private:
    void OnCreate() override;

    Ref<Node> victory;
    Vec3 startPos{};
};

} // namespace tevrinquass
