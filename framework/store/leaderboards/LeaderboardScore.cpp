#include "framework/store/leaderboards/LeaderboardScore.h"

#include <fmt/format.h>

namespace zelto {

std::string LeaderboardScore::ToString() const {
    return fmt::format("{}:{}:{}", rank, userId, value);
}

ScoreRow CopyAtRank(const LeaderboardScore& score, int rank) {
    const ScoreRow copy = std::make_shared<LeaderboardScore>(score);
    copy->rank = rank;
    return copy;
}

} // namespace zelto
