// What the water-sort play asks of the mode's screens around it: the saved progress, the screen flow, the level-end
// popups and ladders, the sounds and voice lines, and the analytics of a level. The mode's shell installs one; without
// it (the workbench, the tests) the default keeps the level and skin in memory and shows nothing.
#pragma once

#include <string>
#include <string_view>

#include "app/shell/items/Booster.h"
#include "engine/core/Callback.h"

namespace CoreKavo {

class WaterSortShell {
public:
    virtual ~WaterSortShell() = default;

    // The installed shell while its owner lives, else the default.
    static WaterSortShell& Current();
    // The owner is whoever the shell lives with (its component); a later install replaces an earlier one.
    static void Install(WaterSortShell* shell, Owner owner);
    // Does nothing unless that shell is the installed one.
    static void Uninstall(const WaterSortShell* shell);

    // Saved progress. A negative saved level reads as 1; the next stops at the last configured level, the previous
    // at 1.
    virtual int UserLevel();
    virtual int UserTubeId();
    virtual void SetNextLevel();
    virtual void SetPreviousLevel();
    // Where the level stands in the loop that play goes round past its end; only logged.
    virtual int LevelLoop(int level) { return level; }
    // The level's label in play: "1.N" inside the tutorial group of `tutorialGroup` levels, else the count from it.
    virtual std::string LevelLabel(int level, int tutorialGroup);

    // Screen flow. GoToIngame enters the game screen, which plays the saved level with the saved skin.
    virtual void GoToIngame();
    virtual void LevelFailTryAgain();
    virtual void BackToLobby();
    // The in-game view's step after a level has loaded (the tutorial display or unblocking).
    virtual void OnLoadingDonePlayGame() {}

    // A won level of the money streak: the in-game win logo, which calls onComplete at its end; then the streak
    // ladder in its tier-complete state, with the automatic claim of a threshold and the action button.
    virtual void ShowWinLogo(Callback<> onComplete) { onComplete(); }
    virtual void SetCachedCompleteStreak() {}
    virtual void ShowCompleteStreak(Callback<> onAutoClaim, Callback<> onAction);
    virtual void CompleteCurrentTier() {}
    virtual void ClaimCurrentThreshold(bool autoAddMoney);
    // A won level of the water streak.
    virtual void AddWaterStreak(int amount);
    virtual void ResetWaterStreak() {}
    // The level's combo score is what its popup pays.
    virtual void ShowCompleteLevelPopup(int level, float comboScore);
    // A lost level: the money streak's popup, or the water streak's with its two actions. Each raises
    // WSEvent::OnEndGame when shown and hidden, and its continue calls WaterSortManager::AddFullTubeEmpty.
    virtual void ShowFailedLevelPopup();
    virtual void ShowFailedLevelWSPopup(Callback<> onTryAgain, Callback<> onHome);

    // A short message over the screen, outside the popup queue.
    virtual void ShowToast(std::string_view message);

    // Sounds and voice lines.
    virtual void PlaySfx(std::string_view key);
    virtual void StopMusic() {}
    virtual void PlayEncourage() {}
    virtual void PlayCompleteSegment() {}
    virtual void PlayBooster(BoosterType type);

    // Analytics of a level.
    virtual void OnLevelStart() {}
    virtual void OnLevelComplete() {}
    virtual void OnLevelFail() {}
    virtual void OnTutorialBegin() {}
    virtual void OnTutorialCompleted() {}
    virtual void OnTutorialStepCompleted(int level);
    virtual void OnButtonClick(std::string_view name);

protected:
    // The default's saved progress.
    int userLevel = 1;
    int userTubeId = 0;
};

} // namespace CoreKavo
