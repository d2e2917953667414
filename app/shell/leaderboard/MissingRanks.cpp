/*
 * Walks the known ranks in order and invents rows for the gaps, with scores that lie between their
 * neighbours'. The invented rows are shared through cachedLeaderboard.
 */
#include "app/shell/leaderboard/MissingRanks.h"

#include <map>

#include "app/shell/common/GameUIManager.h"
#include "engine/core/maths/Numbers.h"

using namespace zelto;

namespace {

constexpr int WidestGap = 1000;

std::map<int, ScoreRow> cachedLeaderboard;

// The value counts only when the rank has no row yet; a later call returns the stored one
// unchanged.
ScoreRow FillerRow(int rank, double value) {
    ScoreRow& row = cachedLeaderboard[rank];
    if (!row) {
        row = std::make_shared<LeaderboardScore>(
            LeaderboardScore{fmt::format("guest_{}", rank), GameUIManager::RandomUserName(), value, rank});
    }
    return row;
}

} // namespace

ScoreList MakeUpMissingRanks(const ScoreList& rows, int firstRank) {
    std::map<int, double> values;
    for (const ScoreRow& row : rows) {
        // When two rows share a rank, the first one's value is kept.
        if (row->rank >= firstRank) values.try_emplace(row->rank, std::trunc(row->value));
    }

    ScoreList fillers;
    int previousRank = firstRank - 1;
    std::optional<double> previousValue;
    for (const auto& [rank, value] : values) {
        const bool isFilled = rank - previousRank - 1 <= WidestGap;
        for (int missing = previousRank + 1; isFilled && missing < rank; ++missing) {
            // Each step halves the distance to the next known score: between 100 and 50, two
            // missing ranks get 75 and 62. With no score above, the first gets the next score plus
            // 1.
            previousValue = previousValue ? std::floor((*previousValue + value) / 2) : value + 1;
            fillers.push_back(FillerRow(missing, *previousValue));
        }
        previousRank = rank;
        previousValue = value;
    }
    return fillers;
}
