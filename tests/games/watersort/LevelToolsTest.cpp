// The level tools, the greedy solver, the full search, and the choice of the level that a start plays.
#include "games/watersort/rules/GameExtensions.h"
#include "games/watersort/rules/LevelChoice.h"
#include "games/watersort/rules/LevelSearch.h"
#include "games/watersort/rules/Solver.h"
#include "tests/games/watersort/Boards.h"
#include "tests/support/Harness.h"

namespace CoreKavo {
namespace {

using Tubes = WaterSortSolver::Tubes;

// Looks one pour up in the generated move list by its two ends. A result of -1 means the generator
// didn't list the pour at all, while 0 is a listed pour that scores nothing, so the zeros expected
// below also prove that the move is still offered.
int PointOf(const Tubes& tubes, int from, int to) {
    for (const WaterSortSolver::MoveInfo& move : WaterSortSolver::GenerateMoves(tubes, 4)) {
        if (move.from == from && move.to == to) return move.point;
    }
    return -1;
}

TEST(WaterSortSolver, ScoresMovesLikeTheGreedyRule) {
    // Emptying onto its colour doubles; a whole tube into an empty one, or a split run, scores nothing.
    EXPECT_EQ(PointOf({{1, 1}, {2, 1}}, 0, 1), 4);
    EXPECT_EQ(PointOf({{1, 1, 1, 1}, {}}, 0, 1), 0);
    // Tubes are listed bottom first, so the 1 is the top layer. One layer pours out and 2 and 3
    // stay behind, so it scores its single layer with no doubling; in the first case two layers
    // empty the tube and 2 doubles to 4.
    EXPECT_EQ(PointOf({{2, 3, 1}, {}}, 0, 1), 1);
    // The target holds two of four layers and so has room for two, while the run on top of the
    // source is three long.
    EXPECT_EQ(PointOf({{2, 1, 1, 1}, {3, 1}}, 0, 1), 0) << "two of a run of three";
}

TEST(WaterSortSolver, SolvesOrStops) {
    // A board that is already solved gives an empty list of steps, which callers must tell apart
    // from nullopt, the answer for a board without a solution.
    EXPECT_EQ(LevelOf({"AAAA", "."}).Solve(), std::vector<LevelDetailConfig::Step>{});
    using Step = LevelDetailConfig::Step;
    // Traced: 0 to 2 moves AAA and leaves B; 1 to 0 puts BBB on that B and completes it, leaving
    // A; 2 to 1 puts AAA on that A and completes the second colour.
    EXPECT_EQ(LevelOf({"BAAA", "ABBB", "."}).Solve(), (std::vector<Step>{{0, 2}, {1, 0}, {2, 1}}));
    EXPECT_EQ(LevelOf({"ABAB", "BABA"}).Solve(), std::nullopt);
    EXPECT_EQ((LevelDetailConfig::Step{2, 5}).ToString(), "2->5");
}

TEST(WaterSortLevelTools, RandomLevels) {
    RandomStream random(11);
    EXPECT_EQ(LevelDetailConfig::EditorRandomLevel(2, 1, random), std::nullopt);
    const std::vector<int> two{4, 5};
    EXPECT_EQ(LevelDetailConfig::EditorRandomLevel(&two, 1, random), std::nullopt);
    // The list overload takes a pointer, and a null one is refused like a list that is too short.
    EXPECT_EQ(LevelDetailConfig::EditorRandomLevel(nullptr, 1, random), std::nullopt);
    const std::optional<LevelDetailConfig> level = LevelDetailConfig::EditorRandomLevel(3, 2, random);
    ASSERT_TRUE(level);
    EXPECT_GE(level->id, 1000000);
    EXPECT_LT(level->id, 9999999);
    // Three colours and two empty tubes make five. This is an ASSERT because the loop below
    // indexes all five.
    ASSERT_EQ(level->tubes.size(), 5u);
    std::map<int, int> counts;
    for (int t = 0; t < 5; ++t) {
        const TubeData& tube = level->tubes[static_cast<size_t>(t)];
        EXPECT_EQ(tube.id, t);
        EXPECT_EQ(tube.name, "Tube " + std::to_string(t));
        EXPECT_EQ(tube.waterDatas.size(), t < 3 ? 4u : 0u);
        for (const WaterData& layer : tube.waterDatas) ++counts[layer.colorId];
    }
    // The shuffle may spread the twelve layers in any way, so the test counts them per colour: ids
    // run from 0 and each fills exactly one tube.
    EXPECT_EQ(counts, (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}}));
    EXPECT_EQ(level->CountColors(), 3);
    const std::vector<int> ids{7, 8, 9};
    const std::optional<LevelDetailConfig> listed = LevelDetailConfig::EditorRandomLevel(&ids, 1, random);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->tubes.size(), 4u);
    EXPECT_TRUE(listed->IsValidLevel().first);
}

TEST(WaterSortLevelTools, ValidityCountsEachColour) {
    LogCapture log;
    // A stands for colour 0 and has 4 + 1 = 5 layers, which leaves a remainder of 1 when divided
    // by 4. B has exactly 4, so it stays out of the failing map.
    LevelDetailConfig level = LevelOf({"AAAA", "A", "BBBB"});
    level.name = "Level 3";
    const auto [valid, failing] = level.IsValidLevel();
    EXPECT_FALSE(valid);
    EXPECT_EQ(failing, (std::map<int, int>{{0, 5}}));
    EXPECT_TRUE(log.Has("Color 0 có 5 ô (không chia hết cho 4)"));
    EXPECT_TRUE(log.Has("[Kavo]<color=#FF3366>[FAILED-Gameplay]</color> Level không hợp lệ — có 1 màu sai"));
    EXPECT_TRUE(LevelOf({"AAAA", "BBBB"}).IsValidLevel().first);
}

TEST(WaterSortLevelTools, CoversClearAndLevelsCopy) {
    LevelDetailConfig level = LevelOf({"AB|CA", "BA|P"});
    level.id = 9;
    level.ClearLockTubes();
    EXPECT_FALSE(level.tubes[0].isCovered);
    EXPECT_EQ(level.tubes[0].uncoverColorId, -1);
    // The clearing takes off covers alone; the place lock that the P mark set on the second tube
    // has to survive it.
    EXPECT_TRUE(level.tubes[1].isPlaceLocked);

    LevelDetailConfig other = LevelOf({"AB|K0:1", "CC|X", "D|CB"});
    other.name = "Level 4";
    other.showHint = true;
    level.ReplaceLevel(&other);
    EXPECT_EQ(level.id, 9);
    // The level keeps its own id, and its name is made from that id, so neither the old name nor
    // the source's "Level 4" remains.
    EXPECT_EQ(level.name, "Level 9");
    EXPECT_TRUE(level.showHint);
    ASSERT_EQ(level.tubes.size(), 3u);
    EXPECT_FALSE(level.tubes[0].hasKey) << "keys and chains are not copied";
    EXPECT_FALSE(level.tubes[1].isChainLocked);
    EXPECT_TRUE(level.tubes[2].isCovered);
    EXPECT_EQ(level.tubes[2].uncoverColorId, 1);
    LogCapture log;
    level.ReplaceLevel(nullptr);
    EXPECT_TRUE(log.Has("ReplaceLevel: newData == null"));
}

TEST(WaterSortLevelSearch, WinsThroughTheBlockersAndKnowsADeadLevel) {
    // The greedy solver ignores the cover; the search waits for the green completion that lifts it.
    const LevelDetailConfig level = LevelOf({"BAAB|CC", "ACCA", "CBBC", ".", "."});
    const SearchResult result = SearchLevel(level, 100000);
    ASSERT_TRUE(result.won);
    WaterSortBoard board;
    board.Build(level);
    // The steps are replayed on a real board, letting each pour settle before the next. Should the
    // search and the board disagree about a blocker, this stops at the first pour that the board
    // refuses.
    for (const LevelDetailConfig::Step& step : result.steps) ASSERT_TRUE(PourAndSettle(board, step.from, step.to));
    EXPECT_TRUE(board.CheckIsLevelCompleted());

    const SearchResult dead = SearchLevel(LevelOf({"ABAB", "BABA"}), 100000);
    EXPECT_FALSE(dead.won);
    // A lost result alone could also mean that the search stopped early. With gaveUp false it went
    // through everything it could reach, here nothing, as both tubes are full.
    EXPECT_FALSE(dead.gaveUp);
    // The only red is under a cover that only red lifts.
    EXPECT_FALSE(SearchLevel(LevelOf({"AAAA|CB", "BBB", "B|CB", "."}), 100000).won);
}

TEST(WaterSortLevelChoice, PicksTheLevelOfTheStart) {
    std::map<int, LevelDetailConfig> levels;
    // The gaps matter: 9, 77 and 500 have no entry, so the lookup below returns null for them and
    // the fallbacks can be seen.
    for (const int id : {1, 2, 3, 12, 15, 1000}) levels[id].id = id;
    LevelDetailConfig test;
    const auto find = [&](int id) -> const LevelDetailConfig* {
        const auto found = levels.find(id);
        return found == levels.end() ? nullptr : &found->second;
    };
    RandomStream random(5);
    EXPECT_EQ(ClampLevel(0), 1);
    EXPECT_EQ(ClampLevel(1500), 1000);
    EXPECT_EQ(ChooseLevel({.level = ClampLevel(0)}, find, random)->id, 1);
    EXPECT_EQ(ChooseLevel({.savedLevel = 9, .level = ClampLevel(1500)}, find, random)->id, 1000);
    EXPECT_EQ(ChooseLevel({.isTesting = true, .levelTest = &test, .level = 3}, find, random), &test);
    // A tutorial save plays its own level whatever is asked.
    EXPECT_EQ(ChooseLevel({.savedLevel = 2, .level = 15}, find, random)->id, 2);
    EXPECT_EQ(ParseLevelSequence("12, x, 15"), (std::vector<int>{12, 15}));
    EXPECT_EQ(ParseLevelSequence(""), std::vector<int>{});
    std::set<int> drawn;
    for (int k = 0; k < 40; ++k) {
        drawn.insert(ChooseLevel({.savedLevel = 9, .customLevelSequence = "12, x, 15", .level = 3}, find, random)->id);
    }
    // Both listed levels turn up in forty seeded draws, and the level asked for, 3, does not: a
    // sequence with usable numbers replaces it.
    EXPECT_EQ(drawn, (std::set<int>{12, 15}));
    LogCapture log;
    // When the drawn number has no level, the choice logs it and falls back to the level asked
    // for. When that is missing too, as with 500 below, the result is null and the caller has to
    // handle it.
    EXPECT_EQ(ChooseLevel({.savedLevel = 9, .customLevelSequence = "77", .level = 3}, find, random)->id, 3);
    EXPECT_TRUE(log.Has("Streak level 77 not found in WaterSortConfig"));
    EXPECT_EQ(ChooseLevel({.savedLevel = 9, .level = 500}, find, random), nullptr);
}

TEST(WaterSortExtensions, ShuffleAlwaysMovesTheLast) {
    RandomStream random(2);
    for (int k = 0; k < 30; ++k) {
        std::vector<int> same{1, 1};
        ShuffleAlwaysDifferent(same, random);
        // With equal values no order can differ, so the shuffle has to end and leave the list as
        // it was instead of trying on.
        EXPECT_EQ(same, (std::vector<int>{1, 1}));
        std::vector<int> two{1, 2};
        ShuffleAlwaysDifferent(two, random);
        EXPECT_EQ(two, (std::vector<int>{2, 1}));
        std::vector<int> three{5, 5, 7};
        ShuffleAlwaysDifferent(three, random);
        // The last slot held 7, and whichever earlier slot it trades with holds a 5, so the result
        // is known without knowing the draw.
        EXPECT_EQ(three.back(), 5);
        const int id = GameUtils::RandomId(random);
        EXPECT_TRUE(id >= 1000000 && id < 9999999);
    }
}

} // namespace
} // namespace CoreKavo
