// The triple mode's hub: views, buttons, popups and effects reach the game manager, and each other, through named
// scopes; it also lets one level entry through at a time, and pauses, resumes and clears play.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "games/tilematch/mode/ModeBroker.h"

namespace Match3 {

class GameManager;
class InGameView;

class GameBroker : public tilematch::ModeBroker<GameBroker, GameManager, InGameView> {
public:
    void Describe(Fields& f) override;

    // Dropped while another entry is pending. Without `skipLoading` the mode's loading overlay shows first.
    static void EnterLevel(bool isRestart, bool skipLoading) { Enter(isRestart, !skipLoading, GameModeEnum::Match3); }
    // A pause also closes the running tutorial step.
    static void PauseGame();
    // After a shuffle: every pile object turns flat in a wave from left to right, then `onComplete`.
    static void ResetItemsRotate(Callback<> onComplete);

private:
    // The shell's way home empties the pile and the tray first.
    void WayHome() override { ClearPlaySpace(); }
};

} // namespace Match3
