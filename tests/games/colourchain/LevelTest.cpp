/*
 * Pins down how a level number becomes a playable level and how a few numeric rules behave at
 * their limits. The chain tests map a one-based level number to a list index. The random-level
 * tests build a LevelData from a RandomLevelConfig and a seeded RandomStream, and ChooseLevel
 * keeps the built level in a slot that the caller holds. The remaining tests cover the briefcase
 * value, the money tier and the camera fit. Random tests take their streams from fixed seeds, so a
 * failing case can be run again.
 */
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/LevelData.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

// The entries stay empty, so only the list's length and the loop start can influence a lookup.
LevelChain ChainOf(int count, int startLoop) {
    LevelChain chain;
    chain.levelStartLoop = startLoop;
    chain.levels.resize(static_cast<size_t>(count));
    return chain;
}

// Levels past the end repeat the tail from startLoop to the last level. With 30 levels looping
// from 11 the tail holds 20, so level 50 is (50 - 11) % 20 = 19 steps into it, which is level 30,
// and level 51 starts again at 11. A start of 0, or one beyond the list, gives no loop, and levels
// below 1 give nothing.
TEST(LevelChainLookup, LoopsOverTheTailAndRefusesWhatFallsOutside) {
    struct Case {
        int count, startLoop, level;
        std::optional<size_t> position; // 1-based
    };
    const Case cases[] = {
        {30, 11, 30, 30}, {30, 11, 31, 11}, {30, 11, 40, 20}, {30, 11, 50, 30}, {30, 11, 51, 11}, {30, 11, 1, 1},
        {30, 11, 0, {}},  {30, 11, -3, {}}, {10, 11, 11, {}}, {30, 0, 31, {}},  {30, 30, 45, 30},
    };
    for (const Case& c : cases) {
        const std::optional<size_t> index = ChainOf(c.count, c.startLoop).IndexOf(c.level);
        // The table counts from 1 and IndexOf from 0; a missing position carries over as nullopt.
        const std::optional<size_t> expected = c.position ? std::optional<size_t>(*c.position - 1) : std::nullopt;
        EXPECT_EQ(index, expected) << c.count << " levels from " << c.startLoop << ", level " << c.level;
    }
}

// Level 2 lies inside the three entries, so the null comes from the entry itself and not from a
// refused index.
TEST(LevelChainLookup, AnEmptyEntryGivesNoLevel) {
    const LevelChain chain = ChainOf(3, 1);
    EXPECT_EQ(chain.GetLevelData(2), nullptr);
}

// No goals are set here, so each test adds its own. The DRAW mode matters: the merge test shows
// that a built level doesn't inherit it.
RandomLevelConfig Template() {
    RandomLevelConfig level;
    level.boardRow = 7;
    level.boardColumn = 6;
    level.gameMode = ZMR_GameMode::DRAW;
    level.boardChessColors = {ChessColorEnum::RED, ChessColorEnum::BLUE};
    level.levelConditionConfigs = {{LevelCondition::MOVE, 20}};
    return level;
}

// Blue 2, red 4, red 5 becomes blue 2, red 9: the later red adds to the earlier one and the order
// of first appearance stays.
TEST(RandomLevel, GoalsOfOneTypeAndColourMergeWhereTheFirstStood) {
    RandomLevelConfig level = Template();
    LevelGoalRandomConfig red;
    red.isRandom = false;
    red.chessColor = ChessColorEnum::RED;
    red.count = 4;
    LevelGoalRandomConfig blue = red;
    blue.chessColor = ChessColorEnum::BLUE;
    blue.count = 2;
    LevelGoalRandomConfig red2 = red;
    red2.count = 5;
    level.levelGoalWaveRandomConfigs = {{{blue, red, red2}}};
    RandomStream random(3);
    const std::shared_ptr<LevelData> made = level.CreateRandomLevelConfig(random);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameMode, ZMR_GameMode::DEFAULT);
    ASSERT_EQ(made->levelGoalWaveConfigs.size(), 1u);
    const std::vector<LevelGoalConfig>& goals = made->levelGoalWaveConfigs[0].levelGoalConfigs;
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0].chessColor, ChessColorEnum::BLUE);
    EXPECT_EQ(goals[0].count, 2);
    EXPECT_EQ(goals[1].chessColor, ChessColorEnum::RED);
    EXPECT_EQ(goals[1].count, 9);
    EXPECT_EQ(made->levelGoalWaveConfigs[0].waveCompleteBonusMoves, 0);
}

// The wave count is drawn from waveMin to waveMax, both included, and each wave draws its goal
// from the first template. The pink goal stands only in the second template, so one pink goal
// would show that the wrong template was read. Colours must come from the board's two.
TEST(RandomLevel, RandomWavesComeFromTheFirstTemplateWithTheirOwnDraws) {
    RandomLevelConfig level = Template();
    level.randomWave = true;
    level.waveMin = 1;
    level.waveMax = 3;
    LevelGoalRandomConfig any;
    any.colorMin = 2;
    any.colorMax = 6;
    LevelGoalRandomConfig never;
    never.isRandom = false;
    never.chessColor = ChessColorEnum::PINK;
    never.count = 1;
    level.levelGoalWaveRandomConfigs = {{{any}}, {{never}}};
    // Sixty seeds are plenty to see all three counts, and comparing whole sets also catches a
    // count outside 1 to 3.
    std::set<size_t> waveCounts;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        RandomStream random(seed);
        const std::shared_ptr<LevelData> made = level.CreateRandomLevelConfig(random);
        ASSERT_TRUE(made);
        waveCounts.insert(made->levelGoalWaveConfigs.size());
        for (const LevelGoalWaveConfig& wave : made->levelGoalWaveConfigs) {
            ASSERT_EQ(wave.levelGoalConfigs.size(), 1u);
            const LevelGoalConfig& goal = wave.levelGoalConfigs[0];
            EXPECT_NE(goal.chessColor, ChessColorEnum::PINK);
            EXPECT_TRUE(goal.chessColor == ChessColorEnum::RED || goal.chessColor == ChessColorEnum::BLUE);
            EXPECT_TRUE(goal.count >= 2 && goal.count <= 6) << goal.count;
        }
    }
    EXPECT_EQ(waveCounts, (std::set<size_t>{1, 2, 3}));
    // With no template to draw from the result is null, not a level without waves.
    level.levelGoalWaveRandomConfigs.clear();
    RandomStream random(1);
    EXPECT_EQ(level.CreateRandomLevelConfig(random), nullptr);
}

// A random entry is built once and written to the slot; later calls return that same object,
// though the stream has moved on. An authored entry is returned directly and leaves the slot as it
// was.
TEST(RandomLevel, AStoredLevelReplaysUntilItIsCleared) {
    auto entry = std::make_shared<RandomLevelConfig>(Template());
    LevelGoalRandomConfig any;
    entry->levelGoalWaveRandomConfigs = {{{any}}};
    RandomStream random(5);
    std::shared_ptr<LevelData> stored;
    const std::shared_ptr<LevelData> first = ChooseLevel(entry, stored, random, &stored);
    ASSERT_TRUE(first);
    EXPECT_EQ(stored, first);
    EXPECT_EQ(ChooseLevel(entry, stored, random, &stored), first);
    auto authored = std::make_shared<LevelData>();
    EXPECT_EQ(ChooseLevel(authored, stored, random, &stored), authored);
    EXPECT_EQ(stored, first);
}

// Zero stands for an empty list, so a caller can tell it from the listed amounts here.
TEST(BriefcaseValue, IsOneOfTheListOrZero) {
    LevelGoalConfig goal;
    RandomStream random(2);
    EXPECT_EQ(goal.GetRandomBriefcaseValue(random), 0);
    goal.randomBriefcaseValues = {100, 250};
    for (int i = 0; i < 20; ++i) {
        const int value = goal.GetRandomBriefcaseValue(random);
        EXPECT_TRUE(value == 100 || value == 250);
    }
}

// The tiers are out of order on purpose: the lookup has to compare minimums, not stop at the first
// fit. A minimum is inclusive, so 999 takes the 0 tier and 1000 the next.
TEST(MoneyTier, TakesTheLargestMinimumNotAboveTheValue) {
    const std::vector<MoneyFlyTier> tiers = {{1000, 5, 0.6f, 0.08f}, {0, 2, 0.4f, 0.1f}, {5000, 8, 0.7f, 0.05f}};
    EXPECT_EQ(GetMoneyTier(tiers, 999).iconCount, 2);
    EXPECT_EQ(GetMoneyTier(tiers, 1000).iconCount, 5);
    EXPECT_EQ(GetMoneyTier(tiers, 1000000).iconCount, 8);
    // Expected for an empty list, for a value below the lowest minimum, and for a matching tier
    // whose numbers are all zero.
    const MoneyFlyTier fallback{0, 3, 0.5f, 0.1f};
    EXPECT_EQ(GetMoneyTier({}, 123), fallback);
    EXPECT_EQ(GetMoneyTier({{100, 4, 1, 1}}, 50), fallback);
    EXPECT_EQ(GetMoneyTier({{0, 0, 0, 0}}, 50), fallback);
}

TEST(CameraFit, FillsTheSafeBandAndGrowsForAWideBoard) {
    // 7 columns by 9 rows on 540 x 960 with 150 px bands: the height rules.
    const CameraFit tall = FitCamera({540, 960}, {0, 0, -10}, {0, -1.25f, 0}, 14, 18, 150, 150);
    // The bands leave 960 - 300 = 660 px, so the half height is 21 / 1.24 * 960 / 660, about 24.6,
    // before the factor 1.04. The width would need only 17 * 960 / 1080, about 15.1.
    const float sizeH = (18 + 3) / (2 * 0.62f) * (960.0f / 660);
    EXPECT_FALSE(tall.widthWins);
    EXPECT_NEAR(tall.orthographicSize, sizeH * 1.04f, 1e-3);
    // The band's middle is the screen's middle, so the camera sits on the board's centre.
    EXPECT_NEAR(tall.position.x, 0, 1e-4);
    EXPECT_NEAR(tall.position.y, -1.25f, 1e-4);
    EXPECT_NEAR(tall.position.z, -10, 1e-4);
    // A wide board on a narrow screen: the width rules.
    const CameraFit wide = FitCamera({400, 1200}, {0, 0, -10}, {0, 0, 0}, 30, 6, 150, 150);
    EXPECT_TRUE(wide.widthWins);
    // Half the width is 16.5 units, and the screen is three times as tall as wide, so 49.5 before
    // the factor; the height needs under 10.
    EXPECT_NEAR(wide.orthographicSize, (30 + 3) * 1200.0f / (2 * 400) * 1.04f, 1e-3);
    // Bands over 0.9 of the height are cut, and the free band never goes below a pixel.
    const CameraFit cut = FitCamera({500, 1000}, {0, 0, 0}, {0, 0, 0}, 2, 2, 5000, 5000, 1.5f, 0.5f);
    // The factor 1000 is the screen height over a single free pixel: 5 * 1000 * 1.04 = 5200.
    EXPECT_NEAR(cut.orthographicSize, (2 + 3) / (2 * 0.5f) * 1000 * 1.04f, 1e-2);
    // A lower band larger than the upper puts the board above the screen's middle.
    const CameraFit low = FitCamera({500, 1000}, {0, 0, 0}, {0, 0, 0}, 4, 4, 100, 300);
    // The free band runs from 300 to 900 px above the bottom, so its middle is at 600, not 500.
    // The camera moves down to lift the board there.
    EXPECT_LT(low.position.y, 0);
}

} // namespace
} // namespace ZMR
