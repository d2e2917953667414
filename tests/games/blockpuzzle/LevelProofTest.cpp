// Every shipped level is won by the level bot on the game's rules, without a booster or a revive, with one of the
// seeds that the level maker tries. Ten cases of ten levels each run side by side.
#include "engine/core/Log.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "tests/support/Harness.h"
#include "tools/blockpuzzle-levels/LevelBot.h"

namespace tevrinquass {
namespace {

// The file's own rules: 64 tiles in row order, no full line, gems only of goal kinds, each kind once.
void ExpectWellMade(const LevelJsonData& level, int number) {
    ASSERT_EQ(level.tiles.size(), 64u) << number;
    std::set<int> kinds;
    for (const GoalItemEntry& goal : level.target.goalItems) {
        EXPECT_TRUE(goal.goalItem >= 1 && goal.goalItem <= kGemKinds) << number;
        EXPECT_TRUE(kinds.insert(goal.goalItem).second) << number;
        EXPECT_GE(goal.count, 1) << number;
    }
    const TargetType type = static_cast<TargetType>(level.target.TargetType);
    EXPECT_TRUE(level.target.TargetType >= 0 && level.target.TargetType <= 2) << number;
    EXPECT_EQ(kinds.empty(), type == TargetType::Score) << number;
    if (type != TargetType::GoalIem) EXPECT_GE(level.target.score, 1) << number;
    for (int k = 0; k < 64; ++k) {
        const TileJsonData& tile = level.tiles[static_cast<size_t>(k)];
        EXPECT_EQ(tile.rowIndex, k / 8) << number;
        EXPECT_EQ(tile.columnIndex, k % 8) << number;
        if (tile.goalItemType != 0) {
            EXPECT_TRUE(kinds.contains(tile.goalItemType)) << number;
            EXPECT_TRUE(tile.occupied) << number;
        }
    }
    EXPECT_TRUE(FindFullLines(OccupancyOf(LayOutLevel(&level, 8, 8, 7))).Empty()) << number;
}

class LevelProof : public ::testing::TestWithParam<int> {};

TEST_P(LevelProof, EachLevelIsWonByTheBot) {
    Log::SetInfoEnabled(false);
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    const TQShapeCatalogue* catalogue = TQShapeCatalogue::Ins();
    ASSERT_TRUE(config && catalogue);
    for (int number = GetParam() * 10 + 1; number <= GetParam() * 10 + 10; ++number) {
        const std::shared_ptr<LevelJsonData> level = LevelJsonSystem::LoadLevelJson(number);
        ASSERT_TRUE(level) << number;
        ExpectWellMade(*level, number);
        bool won = false;
        for (uint64_t seed = 1; !won && seed <= LevelBot::kSeeds; ++seed) {
            won = LevelBot::Play(*level, *config, *catalogue, seed).won;
        }
        EXPECT_TRUE(won) << "level " << number << " is won by no seed";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProof, ::testing::Range(0, 10));

TEST(LevelProofBot, LosesALevelThatCannotBeWon) {
    Log::SetInfoEnabled(false);
    LevelJsonData level;
    level.target = {static_cast<int>(TargetType::Score), 1'000'000, {}};
    const LevelBot::Result result = LevelBot::Play(level, *TevrinQuassConfig::Ins(), *TQShapeCatalogue::Ins(), 1, 300);
    EXPECT_FALSE(result.won);
    EXPECT_GT(result.placements, 10);
}

} // namespace
} // namespace tevrinquass
