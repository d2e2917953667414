// A play mode's cash ladder and the run on it, as numbers: the rungs, the checkpoints, and the step after a level.
// Rungs count from 1; -1 (or any step out of range) asks each query for its own default rung.
#pragma once

#include <cstdint>
#include <vector>

namespace HZ {

struct WinStreakStep {
    int64_t Cash = 0;
    bool IsCheckpoint = false;
};

// What a saved record should hold after the ladder saves itself.
struct LadderSave {
    int playingModeId = -1;
    int winStreakStep = 0;
};

class Ladder {
public:
    // Builds the rungs; the run stands at `step` (the saved step of this play mode, else 0).
    void SetData(const std::vector<WinStreakStep>& rungs, int playModeId, int step);

    int CurrentStep() const { return currentStep; }
    int PlayModeId() const { return playModeId; }
    int MidStep() const { return midStep; }
    int PrevStep() const { return prevStep; }
    bool IsEndWinStreak() const { return isEnd; }
    int Count() const { return static_cast<int>(steps.size()); }
    const std::vector<WinStreakStep>& Steps() const { return steps; }
    const std::vector<int>& Checkpoints() const { return checkpoints; }

    // Out of range: MidStep; then null when that is out of range too.
    const WinStreakStep* GetStep(int step) const;
    // 0 when there is no such rung. GetCash(-1) is the prize.
    int64_t GetCash(int step) const;
    // Out of range: currentStep. The highest checkpoint not above the step, rung 1 when none; null out of range.
    const WinStreakStep* GetCheckpointStep(int step) const;
    int GetCheckpointStepNumber(int step) const;
    int64_t GetCheckpointCash(int step) const;
    // These take 0 as a step; below 0 or above the count, currentStep.
    bool IsCheckpoint(int step) const;
    // The place in Checkpoints of the first checkpoint above the step, -1 when none.
    int GetCheckpointRangeIdx(int step) const;

    // The step after a level. True when the run ended: the caller pays GetCash(-1), then saves.
    bool CalculateStep(bool isWin, bool isKeepWinStreak, bool isConfirmLoseWinStreak);
    // A debug jump; false (and still applied) when out of range.
    bool SetStep(int step);
    // Clamps the step and gives what the record holds.
    LadderSave Save();

private:
    std::vector<WinStreakStep> steps;
    std::vector<int> checkpoints;
    int playModeId = -1;
    int currentStep = 0;
    int midStep = 0;
    int prevStep = 0;
    bool isEnd = false;
};

} // namespace HZ
