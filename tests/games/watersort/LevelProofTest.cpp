// Every shipped level keeps the content rules and is won by the full search over the real rules, blockers included,
// within the budget that the level maker kept it by; the pours found then win it on a fresh board. Fifteen cases of
// ten levels run side by side.
#include "games/watersort/config/WaterSortConfig.h"
#include "tests/support/Harness.h"
#include "tools/watersort/LevelMaker.h"

namespace CoreKavo {
namespace {

class LevelProof : public ::testing::TestWithParam<int> {};

TEST_P(LevelProof, EachLevelIsWonThroughItsBlockers) {
    Log::SetInfoEnabled(false);
    const WaterSortConfig* config = WaterSortConfig::Ins();
    ASSERT_TRUE(config);
    for (int number = GetParam() * 10 + 1; number <= GetParam() * 10 + 10; ++number) {
        const LevelDetailConfig* level = config->FindLevel(number);
        ASSERT_TRUE(level) << number;
        EXPECT_EQ(maker::ProblemOf(*level, config->totalTubes), "") << number;
        const SearchResult result = SearchLevel(*level, maker::kSearchNodes);
        ASSERT_TRUE(result.won) << "level " << number << " after " << result.nodes << " boards";
        WaterSortBoard board;
        board.Build(*level);
        for (const LevelDetailConfig::Step& step : result.steps) {
            ASSERT_TRUE(PourAndSettle(board, step.from, step.to)) << number << ": " << step.ToString();
        }
        EXPECT_TRUE(board.CheckIsLevelCompleted()) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProof, ::testing::Range(0, maker::kLevels / 10));

// Blocker kinds of a level: hidden, key, cover, place lock.
std::array<bool, 4> KindsOf(const LevelDetailConfig& level) {
    std::array<bool, 4> kinds{};
    for (const TubeData& tube : level.tubes) {
        for (const WaterData& layer : tube.waterDatas) kinds[0] = kinds[0] || layer.isHidden;
        kinds[1] = kinds[1] || tube.hasKey || tube.isChainLocked;
        kinds[2] = kinds[2] || tube.isCovered;
        kinds[3] = kinds[3] || tube.isPlaceLocked;
    }
    return kinds;
}

TEST(LevelShape, TutorialFirstThenOneBlockerAtATime) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    ASSERT_TRUE(config);
    ASSERT_EQ(config->TotalLevels(), maker::kLevels);
    for (int number = 1; number <= maker::kLevels; ++number) ASSERT_TRUE(config->FindLevel(number)) << number;
    for (int number = 1; number <= config->levelTutGroup; ++number) {
        const LevelDetailConfig& level = *config->FindLevel(number);
        EXPECT_TRUE(level.showHint) << number;
        EXPECT_TRUE(level.showTutorial && !level.tutDialog.content.empty()) << "each lesson says its own line";
        EXPECT_TRUE(level.CountColors() == 2 || level.CountColors() == 3) << number;
        EXPECT_EQ(KindsOf(level), (std::array<bool, 4>{})) << number;
        EXPECT_TRUE(level.tubes.back().waterDatas.empty()) << "the hand points at an empty last tube";
    }
    for (int number = config->levelTutGroup + 1; number <= maker::kLevels; ++number) {
        EXPECT_FALSE(config->FindLevel(number)->showTutorial) << number;
    }
    std::array<int, 4> first{};
    for (int number = 1; number <= maker::kLevels; ++number) {
        const std::array<bool, 4> kinds = KindsOf(*config->FindLevel(number));
        int fresh = 0;
        for (size_t kind = 0; kind < 4; ++kind) {
            if (kinds[kind] && first[kind] == 0) {
                first[kind] = number;
                ++fresh;
            }
        }
        EXPECT_LE(fresh, 1) << "level " << number << " brings two new blockers";
    }
    for (size_t kind = 0; kind < 4; ++kind) EXPECT_GT(first[kind], config->levelTutGroup) << kind;
    EXPECT_TRUE(std::ranges::is_sorted(first));
    // Later levels bite: more colours at the end than after the tutorial.
    EXPECT_GT(config->FindLevel(maker::kLevels)->CountColors(), config->FindLevel(10)->CountColors() + 3);
}

} // namespace
} // namespace CoreKavo
