// The pair mode's settings asset: what would stop a segment from being set up or cleared is refused, and the
// shipped asset passes.
#include "engine/content/ContentCheck.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

TEST(PairConfig, LevelFaults) {
    const std::vector<int> ids{0, 1, 2};
    const auto placed = [](std::vector<LevelDetail> details, int places) {
        BaseLevelSegmentConfig segment;
        segment.isRandom = false;
        segment.levelDetails = std::move(details);
        segment.listPos.assign(static_cast<size_t>(places), Vec3{});
        return segment;
    };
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
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.fault) != f.npos; }))
                << c.fault;
        }
    }
}

TEST(PairConfig, TheShippedAssetIsSound) {
    MatchGameConfig* config = MatchGameConfig::Ins();
    ASSERT_TRUE(config);
    {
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
    EXPECT_GE(config->levelConfigs.size(), 100u);
    EXPECT_EQ(config->dailyPuzzleConfigs.size(), 31u);
}

TEST(PairConfig, SettingsChecks) {
    MatchGameConfig config = *MatchGameConfig::Ins();
    struct Case {
        void (*spoil)(MatchGameConfig&);
        const char* problem;
    };
    const Case cases[] = {
        {[](MatchGameConfig& c) { c.comboMaxPoint = 0; }, "comboMaxPoint"},
        {[](MatchGameConfig& c) { c.superMatchPairCount = 0; }, "superMatchPairCount"},
        {[](MatchGameConfig& c) { c.tileConfigs.pop_back(); }, "pack tile 39 with no record"},
        {[](MatchGameConfig& c) { std::swap(c.unlockTileConfigs[0], c.unlockTileConfigs[1]); }, "rising levels"},
        {[](MatchGameConfig& c) { c.levelConfigs.erase(c.levelConfigs.begin() + 3); }, "every number 1 to N"},
        {[](MatchGameConfig& c) { c.levelConfigs[0].segments[0].levelDetails[0].amount += 1; }, "level 1: segment 0"},
    };
    for (const Case& c : cases) {
        MatchGameConfig spoilt = config;
        c.spoil(spoilt);
        LogCapture log;
        const Value where;
        Problems problems(where);
        spoilt.Validate(problems);
        EXPECT_TRUE(log.Has(c.problem)) << c.problem;
    }
}

} // namespace
} // namespace Ziriz2
