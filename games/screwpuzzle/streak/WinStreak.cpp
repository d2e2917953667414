/*
 * Keeps the running mode's ladder, its listeners and the save record in step. Each operation that
 * can move the ladder notes the step first, lets Ladder do the work, and passes the old step to
 * Changed, which raises the event only on a real difference. A level's result and a debug jump are
 * then written to HZSaveData; SetData only reads from it.
 */
#include "games/screwpuzzle/streak/WinStreak.h"

#include "engine/core/Log.h"
#include "games/screwpuzzle/save/HZSaveData.h"

namespace HZ {

void WinStreak::SetData(const WinStreakConfig& config, int playModeId) {
    const int before = ladder.CurrentStep();
    const HZSaveData& save = *HZSaveData::Ins();
    ladder.SetData(config.Rungs(), playModeId, playModeId == save.PlayingModeId() ? save.WinStreakStep() : 0);
    Changed(before);
}

void WinStreak::CalculateStep(bool isWin, bool isKeepWinStreak, bool isConfirmLoseWinStreak) {
    const int before = ladder.CurrentStep();
    const bool ended = ladder.CalculateStep(isWin, isKeepWinStreak, isConfirmLoseWinStreak);
    Changed(before);
    if (ended && endGameMode) endGameMode();
    Save();
}

void WinStreak::SetStep(int step) {
    const int before = ladder.CurrentStep();
    if (!ladder.SetStep(step)) Log::Error("Set step for win streak FAILED! Step is out of ranged");
    Changed(before);
    Save();
}

void WinStreak::PlayBoosterTutorialDemo(std::function<void()> onComplete) {
    // With nobody to speak the line it is over at once: the ladder's intro waits for it.
    if (!OnPlayBoosterTutorialEvent.HasHandlers()) {
        if (onComplete) onComplete();
        return;
    }
    OnPlayBoosterTutorialEvent(onComplete);
}

void WinStreak::Save() {
    // Saving is bracketed like the other changes because Ladder::Save can move the step itself, as
    // when a jump out of range is saved as 0.
    const int before = ladder.CurrentStep();
    const LadderSave saved = ladder.Save();
    Changed(before);
    HZSaveData& save = *HZSaveData::Ins();
    save.SetPlayingModeId(saved.playingModeId);
    save.SetWinStreakStep(saved.winStreakStep);
}

void WinStreak::Changed(int before) {
    if (ladder.CurrentStep() != before) OnCurrentStepChangedEvent();
}

} // namespace HZ
