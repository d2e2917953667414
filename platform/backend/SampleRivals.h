// The made-up players that a new local leaderboard starts with.
#pragma once

#include "engine/core/Value.h"

namespace platform::backend {

struct SampleRival {
    std::string userId;
    std::string userName;
    int64_t score;
};

const Value::List& Nicknames();

// Best first, and the same on every call. Any "NAME.rivals.yaml" says how many a board gets and what they have scored.
std::vector<SampleRival> SampleRivals(std::string_view board, std::string_view period);

} // namespace platform::backend
