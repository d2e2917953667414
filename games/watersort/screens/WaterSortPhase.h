// The mode's phases: from the main view into a level behind the loading cover, a level's end handed to the money
// ladder or the water streak, a replay, and back. It hangs on the scene's root, and while it lives its shell is the
// puzzle's: the board asks it for the saved level, the level-end popups, the sounds and the analytics.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "games/watersort/play/WaterSortShell.h"

namespace CoreKavo {

class WaterSortPhase : public Component {
public:
    static Ref<WaterSortPhase> Ins() { return instance; }

    void Describe(Fields& f) override;

    // The play of the ladder popup and the main view: the first tap of a showing counts, and 0.1 s later every popup
    // hides and the level starts.
    static void OnPlayButtonClick();
    // Nothing once the mode's scene has gone.
    static void GoToIngame();
    static void Replay();
    // Leaves the level: the lobby behind the loading cover (none with skipLoading), or the main view for the water
    // streak.
    static void BackToLobby();
    static void OnShowLobby();
    // The start-up path's way into the lobby: onComplete runs when the lobby has shown.
    static void BootGoToLobby(Callback<> onComplete);
    static void LevelFailTryAgain() { Replay(); }
    // After the water streak's level-complete popup: the streak screen when there is a streak, then the next level.
    static void ContinueEndGame();
    static void CheckStreak(bool isWin);
    static bool IsCustomStreak();
    // The saved level, or 1 inside the tutorial group, so an interrupted group starts again from its first level.
    static void CheckResetLevel();
    // Each unlockable item whose requirement now holds is unlocked and announced, once.
    static void CheckUnlockStats();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    static void StartLevel();
    // The level is on screen: the host, the level's music, the rung and the tutorial line.
    static void OnShowIngame();
    // The rung's row has landed: the level's music, its label and rung, the tutorial line.
    static void OnStreakShowDone();

    static inline Ref<WaterSortPhase> instance;
    // A workbench copy of the scene sends its own way in.
    std::string startEvent;
    static inline bool playClicked = false;
    std::unique_ptr<WaterSortShell> shell;
};

} // namespace CoreKavo
