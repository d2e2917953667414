// The player's display name, and keeping the cash leaderboard told of it.
#pragma once

#include <string>

#include "engine/core/async/Task.h"

namespace PlayerName {

// A player who has none gets a made-up one, and enters the leaderboard under it.
std::string GetOrMakeUp();
// Ends when the leaderboard has been told, or has failed to answer.
Task<> Change(std::string name);

} // namespace PlayerName
