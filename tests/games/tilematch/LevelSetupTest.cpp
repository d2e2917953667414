// Which record an entry sets up, its time and its tiles; a missing record is logged and nothing is built.
#include "games/tilematch/config/LevelSetup.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// Each record carries its own time and fixed tile, so a wrong pick shows in the result: level n
// lasts 100 * n and names tile n, the streak record lasts 77, the day 2 puzzle 55.
Match3GameConfig SmallConfig() {
    Match3GameConfig config;
    // With three levels and the repeat starting at 2, level 4 goes back to level 2.
    config.startLevelRepeat = 2;
    for (int id = 0; id < 4; ++id) config.tileConfigs.push_back({id, {}});
    for (int n = 1; n <= 3; ++n) {
        LevelConfig level;
        level.level = n;
        level.levelTime = 100.0f * n;
        // The -1 entry names no tile; a pool fills it.
        level.levelDetails = {{n, 3}, {-1, 3}};
        config.levelConfigs.push_back(level);
    }
    LevelConfig streak;
    streak.level = 9;
    streak.levelTime = 77;
    streak.levelDetails = {{0, 3}};
    config.streakLevelConfigs.push_back(streak);
    DailyPuzzleConfig own;
    own.day = 2;
    own.isRandom = false;
    own.levelTime = 55;
    own.levelDetails = {{-1, 6}};
    DailyPuzzleConfig drawn;
    // Day 3 sets no time or tiles of its own, so they come from the level in the place's dpLevel.
    drawn.day = 3;
    config.dailyPuzzleConfigs = {own, drawn};
    return config;
}

TEST(TileMatchLevelSetup, RecordTimeAndTiles) {
    const Match3GameConfig config = SmallConfig();
    const std::vector<std::string> rungs{"9"};
    struct Case {
        const char* what;
        LevelPlace place;
        float time;
        int streakLevel;
        std::vector<int> tiles;
    };
    // Time lists count from level 1: level 2 with {90, 80} gets 80, while level 3 with {90} finds
    // no entry and keeps its record's 300. Tiles are expected in the order of levelDetails.
    const Case cases[] = {
        {"level 2 with the remote time", {.match3Level = 2, .timeSeqment = {90, 80}, .pool = {3, 2, 1}}, 80, 2, {2, 1}},
        {"level 3 past the time list", {.match3Level = 3, .timeSeqment = {90}, .pool = {0, 1, 2}}, 300, 3, {3, 1}},
        {"repeat: level 4 plays 2", {.match3Level = 4, .pool = {0}}, 200, 2, {2, 0}},
        {"the remote sequence", {.match3Level = 2, .levelSeqment = {3, 1}, .pool = {0, 1}}, 100, 1, {1, 0}},
        {"a run's rung plays its streak record with its own time",
         {.match3Level = 2, .run = {0, 0, true, rungs}, .timeSeqment = {1, 2, 3}, .pool = {0}},
         77,
         9,
         {0}},
        {"a daily puzzle of its own, from the daily pool",
         {.dpMode = true, .day = 2, .pool = {1}, .dpPool = {3}},
         55,
         0,
         {3}},
        {"a drawn daily puzzle plays the chosen level with its remote time",
         {.dpMode = true, .day = 3, .dpLevel = 3, .timeSeqment = {1, 2, 33}, .pool = {0, 1}},
         33,
         3,
         {3, 1}},
    };
    for (const Case& c : cases) {
        // A fresh stream with the same seed for each case keeps the expected draws independent of
        // the cases before it.
        RandomStream random(1);
        const std::optional<LevelSetup> setup = SetUpLevel(config, c.place, random);
        // The assert ends the test here, since the lines below read through the optional.
        ASSERT_TRUE(setup) << c.what;
        EXPECT_EQ(setup->time, c.time) << c.what;
        EXPECT_EQ(setup->streakLevel, c.streakLevel) << c.what;
        std::vector<int> tiles;
        for (const TileConfig* tile : setup->tiles) tiles.push_back(tile->tileID);
        EXPECT_EQ(tiles, c.tiles) << c.what;
    }
}

TEST(TileMatchLevelSetup, AMissingRecordIsLoggedAndBuildsNothing) {
    const Match3GameConfig config = SmallConfig();
    RandomStream random(1);
    LogCapture log;
    // Day 3 has a daily record, but the level 7 it is given does not exist among the three.
    EXPECT_FALSE(SetUpLevel(config, {.dpMode = true, .day = 3, .dpLevel = 7, .pool = {0}}, random));
    EXPECT_TRUE(log.Has("no level record"));
    // A pool id without a tile record.
    EXPECT_FALSE(SetUpLevel(config, {.match3Level = 2, .pool = {9}}, random));
    EXPECT_TRUE(log.Has("no tile record 9"));
    Match3GameConfig empty;
    // Here the level list itself is empty, so the repeat has no level to go back to.
    EXPECT_FALSE(SetUpLevel(empty, {.match3Level = 5}, random));
}

} // namespace
} // namespace Match3
