// The pair mode's hub: views, buttons and effects reach its game manager, and each other, through named scopes; it
// lets one level entry through at a time, and pauses, resumes and clears play. The static events carry positions and
// faces from play to the effect layers.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "games/tilematch/mode/ModeBroker.h"

namespace Ziriz2 {

class GameManager;
class InGameView;
namespace Butterfly {
class ButterflyMatch;
}

struct GameEventController {
    // A pair met: its screen point and face.
    static inline Event<Vec3, Sprite> OnTileMatchingStart;
    // From the pair's screen point to the segment bar's node, then `done`.
    static inline Event<Vec3, Vec3, Sprite, std::function<void()>> OnTileMatchingMove;
    static inline Event<Vec3> OnTileMatchingEnd;
    // A bonus's icons: how many, the world point they fly to, their picture, each arrival, the first arrival.
    static inline Event<int, Vec3, Sprite, std::function<void()>, std::function<void()>> OnMoveBonusRewardAnimation;
    // A match butterfly that has flown out of the scene.
    static inline Event<Ref<Butterfly::ButterflyMatch>> OnButterflyRelease;
    // A hint's tile: its screen point, the bolt's time and the wait before it goes.
    static inline Event<Vec3, float, float> OnHint;
};

class GameBroker : public tilematch::ModeBroker<GameBroker, GameManager, InGameView> {
public:
    void Describe(Fields& f) override;

    // Dropped while another entry is pending. With `showLoading` the mode's loading screen shows first.
    static void EnterLevel(bool isRestart, bool showLoading) { Enter(isRestart, showLoading, GameModeEnum::Match); }
    // The manager's win presentation; the flags do not change it.
    static void ShowCompleteLevel(bool bLevel, bool bStar, bool inHome, bool skipLevel);

private:
    // The shell's way home empties the floor first and leaves the level.
    void WayHome() override;
};

} // namespace Ziriz2
