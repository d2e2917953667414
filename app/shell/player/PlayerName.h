// The player's display name, and keeping the cash leaderboard told of it.
#pragma once

#include <string>

namespace PlayerName {

// A player who has none gets a made-up one, and enters the leaderboard under it.
std::string GetOrMakeUp();

} // namespace PlayerName
