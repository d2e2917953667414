// Every shipped level of the pair mode is sound and cleared in its time by the pair bot, on the plain rules, with
// one of the seeds it tries: twelve cases of ten levels and the daily puzzles run side by side.
#include "engine/core/Log.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rules/PairEditor.h"
#include "tests/support/Harness.h"
#include "tools/tilematch/PairBot.h"
#include "tools/tilematch/PairLevels.h"

namespace Ziriz2 {
namespace {

const MatchGameConfig& Config() {
    Log::SetInfoEnabled(false);
    const MatchGameConfig* config = MatchGameConfig::Ins();
    if (!config) throw std::runtime_error("no MatchGameConfig");
    return *config;
}

void ExpectWon(const BaseLevelConfig& level, int playerLevel, const std::string& what, bool daily = false) {
    const MatchGameConfig& config = Config();
    EXPECT_EQ(LevelFaults(level, config.TileIds()), std::vector<std::string>{}) << what;
    EXPECT_NE(PairBot::WinningSeed(config, level, playerLevel, daily), 0u) << what << " is cleared by no seed";
}

class PairLevelProof : public ::testing::TestWithParam<int> {};

TEST_P(PairLevelProof, EachLevelIsClearedInTime) {
    const MatchGameConfig& config = Config();
    for (int number = GetParam() * 10 + 1; number <= GetParam() * 10 + 10; ++number) {
        const auto found = std::ranges::find(config.levelConfigs, number, &LevelConfig::level);
        ASSERT_NE(found, config.levelConfigs.end()) << number;
        ExpectWon(*found, number, "level " + std::to_string(number));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PairLevelProof, ::testing::Range(0, PairLevels::kLevels / 10));

TEST(PairLevelProof, DailyPuzzlesAndStreakRecords) {
    const MatchGameConfig& config = Config();
    for (const LevelConfig& level : config.streakLevelConfigs) {
        ExpectWon(level, level.level, "streak level " + std::to_string(level.level));
    }
    ASSERT_EQ(config.dailyPuzzleConfigs.size(), 31u);
    for (const DailyPuzzleConfig& daily : config.dailyPuzzleConfigs) {
        if (!daily.isRandom) ExpectWon(daily, 1, "day " + std::to_string(daily.day), true);
    }
}

// The list teaches first and bites later: one placed segment of a few pairs, then up to four segments of stacks
// and pours.
TEST(PairLevelProof, ShapeOfTheList) {
    const MatchGameConfig& config = Config();
    const LevelConfig& first = config.levelConfigs.front();
    ASSERT_EQ(first.segments.size(), 1u);
    EXPECT_FALSE(first.segments[0].isRandom);
    EXPECT_LE(first.segments[0].GetTotalTile(), 8);
    bool poured = false;
    bool stacked = false;
    size_t mostSegments = 0;
    for (const LevelConfig& level : config.levelConfigs) {
        EXPECT_GE(level.segments.size(), 1u);
        EXPECT_LE(level.segments.size(), 4u);
        mostSegments = std::max(mostSegments, level.segments.size());
        for (const BaseLevelSegmentConfig& segment : level.segments) {
            poured = poured || segment.isRandom;
            for (const Vec3& p : segment.listPos) stacked = stacked || IsCovered(segment.listPos, p);
            // Grid places: whole steps and layers, every tile above the floor resting on one below.
            for (const Vec3& p : segment.listPos) {
                EXPECT_EQ(p.x, std::round(p.x));
                EXPECT_EQ(p.z, std::round(p.z));
                if (p.y > 0) EXPECT_GE(TopLayer(segment.listPos, p.x, p.z), p.y) << level.level;
            }
        }
    }
    EXPECT_TRUE(poured);
    EXPECT_TRUE(stacked);
    EXPECT_EQ(mostSegments, 4u);
    const LevelConfig& last = config.levelConfigs.back();
    EXPECT_GT(last.GetTotalTile(), 4 * first.GetTotalTile());
}

// The bot is held to the rules: a partner under its own pair is out of reach, and the clock counts.
TEST(PairLevelProof, TheBotNeedsReachAndTime) {
    const MatchGameConfig& config = Config();
    BaseLevelConfig level;
    level.levelTime = 60;
    BaseLevelSegmentConfig segment;
    segment.isRandom = false;
    segment.levelDetails = {{0, 2}};
    segment.listPos = {{0, 0, 0}, {4, 0, 0}};
    level.segments = {segment};
    EXPECT_NE(PairBot::WinningSeed(config, level, 1), 0u);
    level.segments[0].listPos = {{0, 0, 0}, {1, 1, 1}};
    EXPECT_EQ(PairBot::WinningSeed(config, level, 1), 0u);
    // Two faces, one tile lying over another: the bot clears the top first, in time, and not with a tenth less.
    level.segments[0].levelDetails = {{0, 2}, {1, 2}};
    level.segments[0].listPos = {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {1, 1, 1}};
    const PairBot::Result played = PairBot::Play(config, level, 1, false, 1);
    ASSERT_TRUE(played.won);
    EXPECT_GT(played.seconds, 2 * PairBot::kSecondsPerPair);
    level.levelTime = played.seconds - 0.1f;
    EXPECT_FALSE(PairBot::Play(config, level, 1, false, 1).won);
    level.segments[0].isRandom = true;
    level.segments[0].listPos.clear();
    level.levelTime = 60;
    EXPECT_TRUE(PairBot::Play(config, level, 1, false, 1).won);
}

TEST(PairLevelProof, StacksRestOnTheFloor) {
    for (const int tiles : {6, 8, 20, 48}) {
        const std::vector<Vec3> places = PairLevels::Stack(tiles, 3);
        ASSERT_EQ(places.size(), static_cast<size_t>(tiles));
        for (const Vec3& p : places) {
            if (p.y == 0) continue;
            // The four tiles one layer below, at one step each way.
            int under = 0;
            for (const Vec3& q : places) {
                if (q.y == p.y - 1 && std::abs(q.x - p.x) == 1 && std::abs(q.z - p.z) == 1) ++under;
            }
            EXPECT_EQ(under, 4) << tiles << " at " << p.x << "," << p.y << "," << p.z;
        }
    }
}

} // namespace
} // namespace Ziriz2
