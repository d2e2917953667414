// The ladder of the running play mode, kept in the save record so that a run survives a restart. At the end of a run
// it hands over to the stage flow, which pays the prize, and then saves the run as over.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/rules/Ladder.h"

namespace HZ {

class WinStreak {
public:
    // The rungs of the play mode; the run's saved step when this play mode is the saved one, else 0.
    void SetData(const WinStreakConfig& config, int playModeId);

    int CurrentStep() const { return ladder.CurrentStep(); }
    int PlayModeId() const { return ladder.PlayModeId(); }
    int MidStep() const { return ladder.MidStep(); }
    int PrevStep() const { return ladder.PrevStep(); }
    bool IsEndWinStreak() const { return ladder.IsEndWinStreak(); }
    const Ladder& Steps() const { return ladder; }
    int64_t GetCash(int step) const { return ladder.GetCash(step); }
    bool IsCheckpoint(int step) const { return ladder.IsCheckpoint(step); }

    // The step after a level. A run that ends is paid through endGameMode first, then saved as over.
    void CalculateStep(bool isWin, bool isKeepWinStreak, bool isConfirmLoseWinStreak);
    // A debug jump; out of range it is logged, applied, and saved as 0.
    void SetStep(int step);

    void OnPopupShowAnimFinished() { OnPopupShowAnimFinishedEvent(); }
    void OnPopupHide() { OnPopupHideEvent(); }
    void PlayWinStreakTutorialDemo() { OnPlayWinStreakTutorialEvent(); }
    void PlayIntroTutorial() { OnPlayIntroTutorialEvent(); }
    void PlayBoosterTutorialDemo(std::function<void()> onComplete);

    // The stage flow's payout of GetCash(-1).
    std::function<void()> endGameMode;
    Event<> OnCurrentStepChangedEvent;
    Event<> OnPopupShowAnimFinishedEvent;
    Event<> OnPopupHideEvent;
    Event<> OnPlayWinStreakTutorialEvent;
    Event<> OnPlayIntroTutorialEvent;
    Event<std::function<void()>> OnPlayBoosterTutorialEvent;

private:
    void Save();
    void Changed(int before);

    Ladder ladder;
};

} // namespace HZ
