// The pair mode's settings asset: what would stop a segment from being set up or cleared is refused, and the
// shipped asset passes.
#include "app/shell/player/UserProperty.h"
#include "engine/content/ContentCheck.h"
#include "games/tilematch/config/LevelSheet.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/PairLevelSetup.h"
#include "tests/support/Harness.h"
#include "tools/tilematch/PairLevels.h"

namespace Ziriz2 {
namespace {

// Each case becomes a level of its own, checked against records 0, 1 and 2. A null fault expects
// an empty list; otherwise one message holding the text is enough, so a case may raise other
// faults as well.
TEST(PairConfig, LevelFaults) {
    const std::vector<int> ids{0, 1, 2};
    // The places all lie at the origin, since only their number matters here: details of 2 and 2
    // tiles pass with four places and are refused with three.
    const auto placed = [](std::vector<LevelDetail> details, int places) {
        BaseLevelSegmentConfig segment;
        segment.isRandom = false;
        segment.levelDetails = std::move(details);
        segment.listPos.assign(static_cast<size_t>(places), Vec3{});
        return segment;
    };
    // A poured segment keeps the default isRandom and lists no places, and the passing cases show
    // that it needs none.
    const auto poured = [](std::vector<LevelDetail> details) {
        BaseLevelSegmentConfig segment;
        segment.levelDetails = std::move(details);
        return segment;
    };
    struct Case {
        std::vector<BaseLevelSegmentConfig> segments;
        float time;
        const char* fault;
    };
    // Named tiles are summed over the segment before the parity check, pool details are not: tile
    // 1 as 3 and 1 makes 4 and passes, while -1 as 3 and 1 is refused although it also makes 4.
    const Case cases[] = {
        {{poured({{0, 2}, {-1, 4}}), placed({{1, 2}, {2, 2}}, 4)}, 60, nullptr},
        // Two odd details of one tile still pair off.
        {{poured({{1, 3}, {1, 1}})}, 60, nullptr},
        {{poured({{0, 2}})}, 0, "no time"},
        {{}, 60, "no segments"},
        {{poured({})}, 60, "no details"},
        {{poured({{0, 3}})}, 60, "tile 0 an odd number of times"},
        {{poured({{-1, 3}, {-1, 1}})}, 60, "an odd pool detail"},
        {{poured({{7, 2}})}, 60, "tile 7 has no record"},
        {{poured({{0, 0}})}, 60, "a detail of no tiles"},
        {{placed({{1, 2}, {2, 2}}, 3)}, 60, "fewer places than tiles"},
    };
    for (const Case& c : cases) {
        BaseLevelConfig level;
        level.levelTime = c.time;
        level.segments = c.segments;
        const std::vector<std::string> faults = LevelFaults(level, ids);
        if (!c.fault) {
            // front() is read only when the expectation fails, and then the list has an entry.
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.fault) != f.npos; }))
                << c.fault;
        }
    }
}

TEST(PairConfig, SegmentAuthoring) {
    struct Case {
        int totalTile;
        std::vector<int> unlocked;
        std::vector<std::pair<int, int>> details;
    };
    // Tiles are dealt in pairs, in turn over the unlocked ids. 10 tiles are five pairs over three
    // ids: ids 1 and 2 get a second pair, so 4, 4 and 2. 7 tiles are three pairs with the odd one
    // dropped, so ids 4 and 5 get none. One tile makes no pair, and no unlocked ids leave nothing
    // to deal.
    const Case cases[] = {
        {10, {1, 2, 3}, {{1, 4}, {2, 4}, {3, 2}}},
        {7, {1, 2, 3, 4, 5}, {{1, 2}, {2, 2}, {3, 2}}},
        {1, {1, 2}, {}},
        {6, {}, {}},
    };
    for (const Case& c : cases) {
        BaseLevelSegmentConfig segment;
        segment.totalTile = c.totalTile;
        // A detail from before, which generation has to replace and not add to: tile 9 is in none
        // of the expected lists.
        segment.levelDetails = {{9, 2}};
        segment.AutoGenerateLevel(c.unlocked);
        std::vector<std::pair<int, int>> details;
        for (const LevelDetail& detail : segment.levelDetails) details.emplace_back(detail.tileID, detail.amount);
        EXPECT_EQ(details, c.details) << c.totalTile;
        segment.AutoSetTileIDRandom();
        for (const LevelDetail& detail : segment.levelDetails) EXPECT_EQ(detail.tileID, -1);
    }
}

TEST(PairConfig, TheShippedAssetIsSound) {
    MatchGameConfig* config = MatchGameConfig::Ins();
    ASSERT_TRUE(config);
    {
        // Validate reports through the log, so an empty capture means that it found no problem.
        LogCapture log;
        const Value where;
        Problems problems(where);
        config->Validate(problems);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }
    EXPECT_EQ(config->matchAmount, 2);
    ASSERT_EQ(config->tileConfigs.size(), 40u);
    EXPECT_GT(config->comboMaxPoint, 0);
    EXPECT_GT(config->superMatchPairCount, 0);
    // Packs open as levels rise: eight faces at first, all forty at the end.
    EXPECT_EQ(config->UnlockedTiles(1).size(), 8u);
    EXPECT_GT(config->UnlockedTiles(20).size(), config->UnlockedTiles(5).size());
    EXPECT_EQ(config->UnlockedTiles(1000).size(), 40u);
    // LevelSetUp resizes its copy to 100 records, which only cuts real ones off while the asset
    // holds at least that many.
    EXPECT_GE(config->levelConfigs.size(), 100u);
    EXPECT_EQ(config->dailyPuzzleConfigs.size(), 31u);
    // A new player's pair level is 1, the first record.
    EXPECT_EQ(UserProperty::MatchLevel(), 1);
}

TEST(PairConfig, SettingsChecks) {
    // A copy, so that the spoiling below never reaches the settings shared with the other tests.
    MatchGameConfig config = *MatchGameConfig::Ins();
    struct Case {
        void (*spoil)(MatchGameConfig&);
        const char* problem;
    };
    // Each case breaks one rule. Dropping the last of forty records leaves tile 39 in a pack
    // without one, erasing the fourth level leaves a gap in the numbers, and one tile more in
    // level 1 makes an odd count.
    const Case cases[] = {
        {[](MatchGameConfig& c) { c.comboMaxPoint = 0; }, "comboMaxPoint"},
        {[](MatchGameConfig& c) { c.superMatchPairCount = 0; }, "superMatchPairCount"},
        {[](MatchGameConfig& c) { c.tileConfigs.pop_back(); }, "pack tile 39 with no record"},
        {[](MatchGameConfig& c) { std::swap(c.unlockTileConfigs[0], c.unlockTileConfigs[1]); }, "rising levels"},
        {[](MatchGameConfig& c) { c.levelConfigs.erase(c.levelConfigs.begin() + 3); }, "every number 1 to N"},
        {[](MatchGameConfig& c) { c.levelConfigs[0].segments[0].levelDetails[0].amount += 1; }, "level 1: segment 0"},
        {[](MatchGameConfig& c) { c.chestConfigs.clear(); }, "a Booster chest config"},
        {[](MatchGameConfig& c) { c.needleDuration = 0; }, "needleDuration"},
        {[](MatchGameConfig& c) { c.levelChestStamp = 0; }, "levelChestStamp"},
        {[](MatchGameConfig& c) { c.bonusConfigs.pop_back(); }, "one bonus named"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so one case's fault can't answer for the next.
        MatchGameConfig spoilt = config;
        c.spoil(spoilt);
        LogCapture log;
        const Value where;
        Problems problems(where);
        spoilt.Validate(problems);
        EXPECT_TRUE(log.Has(c.problem)) << c.problem;
    }
}

TEST(PairConfig, LevelSetUp) {
    const MatchGameConfig& shipped = *MatchGameConfig::Ins();
    MatchGameConfig config = shipped;
    // With 100 records and a repeat from 50, later levels go round the 51 records 50 to 100: 101
    // plays 50, 151 plays 100 and 152 is back at 50.
    config.levelConfigs.resize(100);
    config.startLevelRepeat = 50;
    RandomStream random(3);
    struct Case {
        int matchLevel;
        std::vector<int> sequence, times;
        int record;
        float time;
    };
    // Times are looked up by the level that the order names, not by the place. Place 2 of {3, 1,
    // 2} names level 1, so it takes the first time, 90; place 1 names level 3 and takes 45. A time
    // of -1, or a level past the end of the times, falls back to the record's own time.
    const Case cases[] = {
        {1, {}, {}, 1, config.levelConfigs[0].levelTime},
        {101, {}, {}, 50, config.levelConfigs[49].levelTime},
        {151, {}, {}, 100, config.levelConfigs[99].levelTime},
        {152, {}, {}, 50, config.levelConfigs[49].levelTime},
        // The remote order: the place's entry is loaded, with that level's time.
        {2, {3, 1, 2}, {90, -1, 45}, 1, 90},
        // Level 1 plays record 1 whatever the order, with the time of the place it loads.
        {1, {3, 1, 2}, {90, -1, 45}, 1, 45},
        {3, {3, 1, 2}, {90, -1}, 2, config.levelConfigs[1].levelTime},
        {4, {}, {90, -1, 45}, 4, config.levelConfigs[3].levelTime},
        {3, {}, {90, -1, 45}, 3, 45},
        {2, {}, {90, -1, 45}, 2, config.levelConfigs[1].levelTime},
    };
    for (const Case& c : cases) {
        PairLevelPlace place;
        place.matchLevel = c.matchLevel;
        place.levelSeqment = c.sequence;
        place.timeSeqment = c.times;
        const std::optional<PairLevelSetup> setup = SetUpPairLevel(config, place, random);
        ASSERT_TRUE(setup) << c.matchLevel;
        // The setup holds a pointer to the base type, and the cast is right only because these
        // places all play level records; a daily puzzle's own setup has isLevelConfig false.
        EXPECT_EQ(static_cast<const LevelConfig*>(setup->levelConfig)->level, c.record) << c.matchLevel;
        EXPECT_FLOAT_EQ(setup->time, c.time) << c.matchLevel;
    }
    // A daily puzzle of its own plays its segments; the others the level that the feature drew.
    PairLevelPlace daily;
    daily.dpMode = true;
    daily.matchLevel = 7;
    daily.day = 3;
    std::optional<PairLevelSetup> setup = SetUpPairLevel(config, daily, random);
    ASSERT_TRUE(setup);
    // Days count from 1, so day 3 is index 2. The setup points into config instead of holding a
    // copy, so config must outlive it.
    EXPECT_EQ(setup->levelConfig, &config.dailyPuzzleConfigs[2]);
    EXPECT_FALSE(setup->isLevelConfig);
    daily.day = 1;
    daily.dpLevel = 12;
    setup = SetUpPairLevel(config, daily, random);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->levelConfig, &config.levelConfigs[11]);
    LogCapture log;
    // A drawn level past the last record isn't brought round as matchLevel is: the set-up logs it
    // and returns nothing.
    daily.dpLevel = 500;
    EXPECT_FALSE(SetUpPairLevel(config, daily, random));
    EXPECT_TRUE(log.Has("no level record for level 500"));
}

TEST(PairConfig, SegmentSetUp) {
    const MatchGameConfig& config = *MatchGameConfig::Ins();
    BaseLevelSegmentConfig segment;
    segment.isRandom = false;
    // Two tiles of the named id 3, then two whose face comes from the pool: four tiles for the
    // four places below.
    segment.levelDetails = {{3, 2}, {-1, 2}};
    segment.listPos = {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {1, 1, 1}};
    // Level 1 opens tiles 0..7: the pool's locked 20 and the named 3 are passed over.
    const std::vector<int> pool{3, 20, 5, 6};
    RandomStream random(9);
    const std::optional<std::vector<PairTile>> tiles = SetUpSegment(config, segment, 1, false, pool, random);
    ASSERT_TRUE(tiles);
    ASSERT_EQ(tiles->size(), 4u);
    // The part after the last slash. Without a slash rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    const std::string three = config.Tile(3)->sprite.Name().substr(config.Tile(3)->sprite.Name().rfind('/') + 1);
    EXPECT_EQ((*tiles)[0].name, three + "_0");
    EXPECT_EQ((*tiles)[1].name, three + "_1");
    EXPECT_EQ((*tiles)[2].tile, config.Tile(5));
    std::vector<float> heights;
    for (const PairTile& tile : *tiles) heights.push_back(tile.local.y);
    // Sorted, so the check doesn't depend on which tile got which place. Layer 0 lies at 0.1 and
    // layer 1 at 0.3.
    std::ranges::sort(heights);
    EXPECT_EQ(heights, (std::vector<float>{0.1f, 0.1f, 0.1f, 0.3f}));
    // The daily pool opens every id.
    const std::optional<std::vector<PairTile>> dailyTiles = SetUpSegment(config, segment, 1, true, pool, random);
    ASSERT_TRUE(dailyTiles);
    // With every id open, 20 is no longer passed over, while 3 still is because the segment names
    // it.
    EXPECT_EQ((*dailyTiles)[2].tile, config.Tile(20));

    LogCapture log;
    segment.listPos.pop_back();
    EXPECT_FALSE(SetUpSegment(config, segment, 1, false, pool, random));
    EXPECT_TRUE(log.Has("fewer places than tiles"));
    // A random segment isn't held to its places, so the three left don't matter and the unknown
    // tile is what stops it.
    segment.isRandom = true;
    segment.levelDetails = {{77, 2}};
    EXPECT_FALSE(SetUpSegment(config, segment, 1, false, pool, random));
    EXPECT_TRUE(log.Has("Tile ID not found: 77"));
}

} // namespace
} // namespace Ziriz2

namespace Ziriz2 {

// The designers' sheet: a line a level by its place in the list, one group of columns a segment, whatever their
// number, and every line ends with a comma.
TEST(PairConfig, LevelSheet) {
    MatchGameConfig config;
    LevelConfig first;
    // Numbers 7 and 3 are out of step with the list on purpose: the sheet's first column shows 0
    // and 1.
    first.level = 7;
    first.levelTime = 90.5f;
    BaseLevelSegmentConfig placed;
    placed.isRandom = false;
    placed.levelDetails = {{.tileID = 1, .amount = 2}, {.tileID = 2, .amount = 4}};
    BaseLevelSegmentConfig poured;
    poured.levelDetails = {{.tileID = -1, .amount = 6}};
    first.segments = {placed, poured};
    LevelConfig second;
    second.level = 3;
    second.levelTime = 300;
    second.segments = {poured};
    config.levelConfigs = {first, second};
    const std::string sheet = LevelSheet::Csv(config);
    // The type column counts details and the total adds their amounts: the placed segment has two
    // details of 2 and 4, so 2 and 6. The level type is isRandom. The sheet opens with the UTF-8
    // byte order mark.
    EXPECT_EQ(sheet,
              "\xEF\xBB\xBF"
              "Level,Time,S1 Level Type,S1 Tile Type,S1 Tile Total,S2 Level Type,S2 Tile Type,S2 Tile Total,S3 Level "
              "Type,S3 Tile Type,S3 Tile Total,S4 Level Type,S4 Tile Type,S4 Tile Total\n"
              "0,90.5,False,2,6,True,1,6,\n"
              "1,300,True,1,6,\n");
}

} // namespace Ziriz2
