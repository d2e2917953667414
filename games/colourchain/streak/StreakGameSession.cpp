/*
 * Keeps the state of one ladder run in static fields and mirrors it into the save, so that a run
 * can be picked up again. StartMode begins a run, OnPassTier climbs and saves, and LoseStreak goes
 * back to the first rung. RestoreContinuation refills the fields from the save. The rungs come
 * from the config of the selected mode, so `SelectedMode` must be set before they are asked for.
 */
#include "games/colourchain/streak/StreakGameSession.h"

#include <algorithm>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakThreshold.h"
#include "games/colourchain/level/SaveData.h"

namespace ZMR {

namespace {

using App = Feature::Streak::StreakGameSession;

// Null when there is no save; callers use the pointer at once and don't keep it.
ZMR_UserSaveData* Save() {
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    return save ? &*save : nullptr;
}

} // namespace

void StreakGameSession::StartMode(int mode) {
    SelectedMode = mode;
    App::selectedMode = mode;
    CurrentStreak = 0;
    ClaimedCount = 0;
    LastCheckpointStep = -1;
    LastCheckpointMoney = 0;
    ClearSavedContinuation();
}

void StreakGameSession::OnPassTier(const StreakPrizeData* prize) {
    if (prize && prize->IsHighlighted) {
        // The step hasn't moved yet, so this is the index of the rung just won. Winning a
        // highlighted rung at step 4 of 10 stores checkpoint 4, then makes both the claimed count
        // and the step 5.
        LastCheckpointStep = CurrentStreak;
        LastCheckpointMoney = prize->Money;
    }
    ClaimedCount = std::max(ClaimedCount, CurrentStreak + 1);
    // After the last rung the step equals the rung count, one past the last index. CurrentPrize
    // brings it back into range.
    CurrentStreak = std::min(CurrentStreak + 1, GetMaxStep());
    App::currentStreak = CurrentStreak;
    SaveContinuation();
}

const std::vector<StreakPrizeData>& StreakGameSession::Prizes() {
    // A lasting empty list lets the function return a reference even without a config or a ladder.
    static const std::vector<StreakPrizeData> none;
    const ZMRStreakConfig* config = ZMRStreakConfig::Ins();
    const std::vector<StreakPrizeData>* prizes = config ? config->GetPrizes(SelectedMode) : nullptr;
    return prizes ? *prizes : none;
}

int StreakGameSession::GetMaxStep() {
    return static_cast<int>(Prizes().size());
}

const StreakPrizeData* StreakGameSession::CurrentPrize() {
    const auto& prizes = Prizes();
    if (prizes.empty()) return nullptr;
    return &prizes[std::clamp(CurrentStreak, 0, static_cast<int>(prizes.size()) - 1)];
}

// The checkpoint and the step are wiped here, so a caller that still has to pay the checkpoint
// must read GetCurrentThreshold first. The selected mode is kept for the retry.
void StreakGameSession::LoseStreak() {
    CurrentStreak = 0;
    LastCheckpointMoney = 0;
    ClaimedCount = 0;
    LastCheckpointStep = -1;
    App::currentStreak = 0;
    // The run goes on at the first rung of its ladder, which the retry plays: it is saved there, as its start saves
    // it, so that a kill doesn't take away a ladder that was paid for.
    if (Prizes().empty()) {
        ClearSavedContinuation();
    } else {
        SaveModeSelection();
    }
}

const StreakPrizeData* StreakGameSession::GetCurrentThreshold() {
    const auto& prizes = Prizes();
    const int rung =
        Feature::Streak::ThresholdRung(CurrentStreak, prizes.size(), [&](size_t i) { return prizes[i].IsHighlighted; });
    // A negative rung means that this step has no threshold to pay.
    return rung < 0 ? nullptr : &prizes[static_cast<size_t>(rung)];
}

// The saved continuation isn't touched, so RestoreContinuation can still bring the run back.
void StreakGameSession::ResetAll() {
    SelectedMode = -1;
    App::selectedMode = -1;
    CurrentStreak = 0;
    ClaimedCount = 0;
    LastCheckpointStep = -1;
    LastCheckpointMoney = 0;
}

void StreakGameSession::SaveContinuation() {
    if (CurrentStreak > 0) SaveModeSelection();
}

void StreakGameSession::SaveModeSelection() {
    ZMR_UserSaveData* save = Save();
    // A negative mode means that no ladder is selected, and nothing is written over the save.
    if (!save || SelectedMode < 0) return;
    save->SaveStreakContinueData(SelectedMode, CurrentStreak, ClaimedCount, LastCheckpointStep, LastCheckpointMoney);
}

bool StreakGameSession::RestoreContinuation() {
    const ZMR_UserSaveData* save = Save();
    // On false the fields keep their values.
    if (!save || !save->HasStreakContinueData) return false;
    SelectedMode = save->StreakContinueMode;
    CurrentStreak = save->StreakContinueCurrentStreak;
    App::selectedMode = SelectedMode;
    App::currentStreak = CurrentStreak;
    ClaimedCount = save->StreakContinueClaimedCount;
    LastCheckpointStep = save->StreakContinueLastCheckpointStep;
    LastCheckpointMoney = save->StreakContinueLastCheckpointMoney;
    return true;
}

void StreakGameSession::ClearSavedContinuation() {
    if (ZMR_UserSaveData* save = Save()) save->ClearStreakContinueData();
}

} // namespace ZMR
