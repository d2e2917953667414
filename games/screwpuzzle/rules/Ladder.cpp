/*
 * Moves a run up its ladder and settles where it lands when it ends. `currentStep` is the live
 * position, while `midStep` keeps the rung reached, so the prize can still be read after the run
 * is over. SetData comes first; after each level CalculateStep moves the run, and Save turns the
 * result into a record.
 */
#include "games/screwpuzzle/rules/Ladder.h"

#include <algorithm>

namespace HZ {

void Ladder::SetData(const std::vector<WinStreakStep>& rungs, int mode, int step) {
    steps.clear();
    checkpoints.clear();
    playModeId = mode;
    currentStep = step;
    isEnd = false;
    midStep = prevStep = currentStep;
    for (const WinStreakStep& rung : rungs) {
        steps.push_back(rung);
        // Count() is read after the push, so it is this rung's number counted from 1. The
        // checkpoints therefore come out ascending, which the searches below rely on.
        if (rung.IsCheckpoint) checkpoints.push_back(Count());
    }
}

const WinStreakStep* Ladder::GetStep(int step) const {
    // This fallback makes GetCash(-1) the prize: once a run has ended, `midStep` still names the
    // rung to pay.
    if (step < 1 || step > Count()) step = midStep;
    if (step < 1 || step > Count()) return nullptr;
    return &steps[static_cast<size_t>(step - 1)];
}

int64_t Ladder::GetCash(int step) const {
    const WinStreakStep* rung = GetStep(step);
    return rung ? rung->Cash : 0;
}

int Ladder::GetCheckpointStepNumber(int step) const {
    if (step < 1 || step > Count()) step = currentStep;
    if (step < 1 || step > Count()) return 0;
    int found = 1;
    for (int checkpoint : checkpoints) {
        // The last match wins: with checkpoints 3 and 6, step 5 gives 3 and step 2 stays at rung
        // 1.
        if (checkpoint <= step) found = checkpoint;
    }
    return found;
}

const WinStreakStep* Ladder::GetCheckpointStep(int step) const {
    const int number = GetCheckpointStepNumber(step);
    return number < 1 ? nullptr : &steps[static_cast<size_t>(number - 1)];
}

int64_t Ladder::GetCheckpointCash(int step) const {
    const WinStreakStep* rung = GetCheckpointStep(step);
    return rung ? rung->Cash : 0;
}

bool Ladder::IsCheckpoint(int step) const {
    if (step < 0 || step > Count()) step = currentStep;
    return std::ranges::find(checkpoints, step) != checkpoints.end();
}

int Ladder::GetCheckpointRangeIdx(int step) const {
    if (step < 0 || step > Count()) step = currentStep;
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        // Strictly above: with checkpoints 3 and 6, step 3 gives index 1, step 0 gives 0 and step
        // 6 gives -1.
        if (checkpoints[i] > step) return static_cast<int>(i);
    }
    return -1;
}

bool Ladder::CalculateStep(bool isWin, bool isKeepWinStreak, bool isConfirmLoseWinStreak) {
    prevStep = currentStep;
    if (isWin) {
        currentStep = currentStep + 1;
        midStep = currentStep;
        // Reaching the top rung falls through to the shared ending below.
        if (currentStep != Count()) {
            isEnd = false;
            return false;
        }
    } else if (!isConfirmLoseWinStreak || isKeepWinStreak) {
        midStep = prevStep = currentStep;
        isEnd = false;
        return false;
    } else {
        // A confirmed loss drops to the highest checkpoint reached: with 3 and 6, losing at 5 pays
        // rung 3 and losing at 2 pays rung 1. A loss at 0 stays at 0 and pays nothing.
        if (currentStep > 0) currentStep = 1;
        for (auto checkpoint = checkpoints.rbegin(); checkpoint != checkpoints.rend(); ++checkpoint) {
            if (prevStep >= *checkpoint) {
                currentStep = *checkpoint;
                break;
            }
        }
        midStep = currentStep;
    }
    // Only the live position is cleared; clearing `midStep` as well would lose the prize.
    currentStep = 0;
    isEnd = true;
    return true;
}

bool Ladder::SetStep(int step) {
    const bool inRange = step >= 1 && step <= Count();
    prevStep = currentStep;
    currentStep = step;
    midStep = currentStep;
    return inRange;
}

LadderSave Ladder::Save() {
    // A step on the top rung or out of range, as SetStep can leave, restarts at 0.
    if (currentStep < 0 || currentStep >= Count()) currentStep = 0;
    if (isEnd) return {-1, 0};
    return {playModeId, currentStep};
}

} // namespace HZ
