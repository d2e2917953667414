/*
 * Feeds leaderboards with gaps to MakeUpMissingRanks and compares the rank and value of the rows
 * it makes up.
 */
#include "app/shell/leaderboard/MissingRanks.h"
#include "tests/support/Harness.h"

namespace {

using namespace zelto;
using Places = std::vector<std::pair<int, double>>;

Places Fillers(const Places& present) {
    ScoreList rows;
    for (const auto& [rank, value] : present) {
        rows.push_back(std::make_shared<LeaderboardScore>(LeaderboardScore{.value = value, .rank = rank}));
    }
    Places made;
    for (const ScoreRow& row : MakeUpMissingRanks(rows, 1)) made.emplace_back(row->rank, row->value);
    return made;
}

TEST(MissingRanks, LieBetweenTheirNeighboursAndKeepTheirRows) {
    // Rank 4 gets 55, the whole part of the midpoint of 100 and 11, and rank 5 gets 33, the
    // midpoint of 55 and 11. A missing first place gets 101 in both cases.
    EXPECT_EQ(Fillers({{3, 100}, {6, 11}}), (Places{{1, 101}, {2, 100}, {4, 55}, {5, 33}}));
    EXPECT_EQ(Fillers({{2, 5000}}), (Places{{1, 101}}));
}

TEST(MissingRanks, WildRanksMakeNoRows) {
    // Filling up to the largest int would ask for some two billion rows.
    EXPECT_EQ(Fillers({{-4, 9}, {0, 9}, {1, 8}, {std::numeric_limits<int>::max(), 1}}), Places{});
}

} // namespace
