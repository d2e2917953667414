// The colour chain's ladder run: which ladder, the rung being played, what was won, and the checkpoint reached. Every
// screen of the mode reads it; it copies its mode and step into the app's session for the shared streak analytics.
#pragma once

#include <vector>

#include "games/colourchain/streak/ZMRStreakConfig.h"

namespace ZMR {

struct StreakGameSession {
    static void StartMode(int mode);
    // Climbs one rung; `prize` is the rung just won, or null.
    static void OnPassTier(const StreakPrizeData* prize);
    static int GetMaxStep();
    // Back to step 0 of the same ladder, saved there.
    static void LoseStreak();
    // The rung that a loss at this step pays, or null.
    static const StreakPrizeData* GetCurrentThreshold();
    // The selected ladder's rungs; empty without one.
    static const std::vector<StreakPrizeData>& Prizes();
    // The rung at the step, kept within the ladder; null without rungs.
    static const StreakPrizeData* CurrentPrize();
    static void ResetAll();

    // Saves the run when it has climbed; SaveModeSelection at any step.
    static void SaveContinuation();
    static void SaveModeSelection();
    static bool RestoreContinuation();
    static void ClearSavedContinuation();

    static inline int SelectedMode = -1;
    static inline int CurrentStreak = 0;
    static inline int ClaimedCount = 0;
    static inline int LastCheckpointStep = -1;
    static inline int LastCheckpointMoney = 0;
};

} // namespace ZMR
