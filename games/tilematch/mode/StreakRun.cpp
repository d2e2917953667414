/*
 * Copies the session's tier and rung into a run, with the tier's custom lists when the
 * configuration has them.
 */
#include "games/tilematch/mode/StreakRun.h"

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"

namespace tilematch {

Match3::StreakRun CurrentStreakRun(GameModeEnum mode, std::vector<std::string>& sequences) {
    using ::Feature::Streak::StreakGameSession;
    Match3::StreakRun run;
    run.selectedMode = StreakGameSession::selectedMode;
    run.currentStreak = StreakGameSession::currentStreak;
    // Cleared before the lookups, so a missing tier yields no lists instead of an earlier call's.
    sequences.clear();
    if (const auto* streak = ::Feature::Streak::StreakConfig::Ins()) {
        if (const auto* tier = streak->GetTier(mode, StreakGameSession::selectedMode)) {
            run.useCustomLevelSequence = tier->useCustomLevelSequence;
            for (const auto& prize : tier->prizes) sequences.push_back(prize.customLevelSequence);
        }
    }
    // Set after the last push_back, since growth can move the strings and leave an earlier span
    // dangling.
    run.customLevelSequences = sequences;
    return run;
}

} // namespace tilematch
