// Keeps the cash leaderboard told of the player.
#pragma once

#include "engine/core/async/Task.h"

namespace CashLeaderboard {

// The balance, in whole dollars. The board keeps the best.
void SubmitCash();
// The name, and then the balance.
Task<> Enter();

} // namespace CashLeaderboard
