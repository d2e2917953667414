/*
 * Holds the run's tier, rung and cash in static fields, so there is one run at a time, shared by
 * all callers. Starting a tier clears the progress, a win climbs one rung, and the payout is
 * looked up from the rung in the prize table.
 */
#include "app/features/streak/StreakGameSession.h"

#include <algorithm>

#include "app/features/streak/StreakThreshold.h"
#include "app/shell/modes/GameModeController.h"

namespace Feature::Streak {

void StreakGameSession::StartMode(int mode) {
    selectedMode = mode;
    LoseStreak();
}

void StreakGameSession::ResetAll() {
    StartMode(NoChallenge);
}

void StreakGameSession::OnWinLevel(int prize) {
    totalClaimedCash += prize;
    const int next = currentStreak + 1;
    claimedCount = std::max(claimedCount, next);
    // The rung stops at the last index but claimedCount does not: with 10 prizes, a win on rung 9
    // leaves currentStreak at 9 and claimedCount at 10.
    currentStreak = std::min(next, GetMaxStep());
}

void StreakGameSession::LoseStreak() {
    currentStreak = 0;
    claimedCount = 0;
    totalClaimedCash = 0;
}

std::span<const StreakPrizeData> StreakGameSession::Prizes() {
    return StreakConfig::Ins()->GetPrizes(GameModeController::CurrentMode(), selectedMode);
}

int StreakGameSession::GetMaxStep() {
    // An empty ladder gives 0, not -1.
    return std::max(static_cast<int>(Prizes().size()) - 1, 0);
}

const StreakPrizeData* StreakGameSession::GetCurrentThreshold(bool isGiveUp) {
    const std::span prizes = Prizes();
    if (currentStreak <= 0 || prizes.empty()) return nullptr;

    const auto climbed = static_cast<size_t>(currentStreak);
    // Rung n means n prizes climbed, so giving up at rung 3 pays prizes[2].
    if (isGiveUp && climbed <= prizes.size()) return &prizes[climbed - 1];

    return &prizes[ThresholdRung(currentStreak, prizes.size(), [&](size_t i) { return prizes[i].isHighlighted; })];
}

} // namespace Feature::Streak
