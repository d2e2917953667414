/*
 * Submits the cash balance to one fixed leaderboard. Enter waits for the name update to finish
 * before it submits, so the score follows the name.
 */
#include "app/shell/leaderboard/CashLeaderboard.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/maths/Numbers.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace CashLeaderboard {

void SubmitCash() {
    zelto::Leaderboard::SubmitScore(GameUIManager::LeaderboardID, Saturate<uint64_t>(Cash::Value()), false);
}

Task<> Enter() {
    co_await zelto::Leaderboard::UpdateName(GameUIManager::LeaderboardID);
    SubmitCash();
}

} // namespace CashLeaderboard
