// Every shipped level of the triple mode is sound and cleared by the level bot within its time, without a booster
// or a continue, with one of the seeds that the level maker tries. Twelve cases of ten levels and the daily puzzles
// run side by side.
#include "app/features/streak/StreakConfig.h"
#include "engine/core/Log.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/rules/LevelPick.h"
#include "tests/support/Harness.h"
#include "tools/tilematch/LevelBot.h"
#include "tools/tilematch/LevelMaker.h"

namespace Match3 {
namespace {

const Match3GameConfig& Config() {
    Log::SetInfoEnabled(false);
    const Match3GameConfig* config = Match3GameConfig::Ins();
    if (!config) throw std::runtime_error("no Match3GameConfig");
    return *config;
}

void ExpectWon(const BaseLevelConfig& level, const std::string& what) {
    const Match3GameConfig& config = Config();
    EXPECT_EQ(LevelFaults(level, config.matchAmount, config.TileIds()), std::vector<std::string>{}) << what;
    EXPECT_NE(LevelBot::WinningSeed(level, config.TileIds(), config.matchAmount), 0u) << what << " is won by no seed";
}

class TileMatchLevelProof : public ::testing::TestWithParam<int> {};

TEST_P(TileMatchLevelProof, EachLevelIsClearedInTime) {
    const Match3GameConfig& config = Config();
    for (int number = GetParam() * 10 + 1; number <= GetParam() * 10 + 10; ++number) {
        const auto found = std::ranges::find(config.levelConfigs, number, &LevelConfig::level);
        ASSERT_NE(found, config.levelConfigs.end()) << number;
        ExpectWon(*found, "level " + std::to_string(number));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TileMatchLevelProof, ::testing::Range(0, LevelMaker::kLevels / 10));

TEST(TileMatchLevels, TheListsAreWhole) {
    const Match3GameConfig& config = Config();
    // The daily pick draws normal levels from 50 to 100.
    ASSERT_GE(config.levelConfigs.size(), 100u);
    for (size_t i = 0; i < config.levelConfigs.size(); ++i) EXPECT_EQ(config.levelConfigs[i].level, int(i) + 1);
    // Level 1 lies on the tutorial's points, one object a point.
    EXPECT_EQ(config.levelConfigs[0].GetTotalTile(), LevelMaker::kTutorialObjects);
    // Kinds, objects and pile height rise from ten levels to the next.
    double kinds = 0, objects = 0, scale = 0;
    for (int decade = 0; decade < 10; ++decade) {
        double k = 0, o = 0, s = 0;
        for (int i = decade * 10; i < decade * 10 + 10; ++i) {
            k += config.levelConfigs[size_t(i)].GetTotalTileType();
            o += config.levelConfigs[size_t(i)].GetTotalTile();
            s += config.levelConfigs[size_t(i)].objectScale;
        }
        EXPECT_GT(k, kinds) << decade;
        EXPECT_GT(o, objects) << decade;
        EXPECT_GT(s, scale) << decade;
        kinds = k, objects = o, scale = s;
    }
    // A day of the month each, of both kinds.
    ASSERT_EQ(config.dailyPuzzleConfigs.size(), 31u);
    int own = 0;
    for (size_t i = 0; i < 31; ++i) {
        EXPECT_EQ(config.dailyPuzzleConfigs[i].day, int(i) + 1);
        own += !config.dailyPuzzleConfigs[i].isRandom;
    }
    EXPECT_GT(own, 0);
    EXPECT_LT(own, 31);
    // Every number that the ladder's custom sequences name has its streak record.
    const std::vector<int> streak = config.StreakLevelNumbers();
    for (const auto& tier : (*Feature::Streak::StreakConfig::Ins())[GameModeEnum::Match3]) {
        if (!tier.useCustomLevelSequence) continue;
        for (const auto& prize : tier.prizes) {
            for (const int number : ParseCustomLevelSequence(prize.customLevelSequence).value_or(std::vector<int>{})) {
                if (number != 0) EXPECT_NE(std::ranges::find(streak, number), streak.end()) << number;
            }
        }
    }
    for (const LevelConfig& level : config.streakLevelConfigs) ExpectWon(level, "streak level");
}

TEST(TileMatchLevels, DailyPuzzlesOfTheirOwnAreCleared) {
    for (const DailyPuzzleConfig& daily : Config().dailyPuzzleConfigs) {
        if (!daily.isRandom) ExpectWon(daily, "day " + std::to_string(daily.day));
    }
}

TEST(TileMatchLevelBot, LosesWhatCannotBeWon) {
    LevelConfig level;
    level.levelDetails = {{-1, 30}, {-1, 30}};
    // Too little time.
    level.levelTime = 10;
    EXPECT_FALSE(LevelBot::Play(level, std::vector<int>{1, 2}, 3, 1).won);
    // A kind that never makes a triple leaves the pile uncleared.
    level.levelTime = 600;
    level.levelDetails = {{1, 4}, {2, 3}};
    EXPECT_FALSE(LevelBot::Play(level, std::vector<int>{}, 3, 1).won);
    level.levelDetails = {{1, 6}, {2, 3}};
    EXPECT_TRUE(LevelBot::Play(level, std::vector<int>{}, 3, 1).won);
}

} // namespace
} // namespace Match3
