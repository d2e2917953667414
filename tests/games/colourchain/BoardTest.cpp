#include <algorithm>

#include "games/colourchain/board/Board.h"
#include "tests/support/Harness.h"

namespace ZMR {
namespace {

using C = ChessColorEnum;

// Rows from the top down, one letter a piece: R, B, G pawns; o an object "crown"; $ a briefcase; . an empty cell.
Board Make(std::vector<std::string> rows) {
    Board board;
    const int height = static_cast<int>(rows.size());
    board.Prepare(height, static_cast<int>(rows[0].size()), {C::RED, C::BLUE, C::GREEN}, "money");
    for (int i = 0; i < height; ++i) {
        const int r = height - 1 - i;
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(i)].size()); ++c) {
            switch (rows[static_cast<size_t>(i)][static_cast<size_t>(c)]) {
                case 'R':
                    board.Add(r, c, ChessType::PAWN, C::RED);
                    break;
                case 'B':
                    board.Add(r, c, ChessType::PAWN, C::BLUE);
                    break;
                case 'G':
                    board.Add(r, c, ChessType::PAWN, C::GREEN);
                    break;
                case 'o':
                    board.Add(r, c, ChessType::OBJECT, C::NONE, "crown");
                    break;
                case '$':
                    board.Add(r, c, ChessType::BRIEFCASE, C::NONE, "money", 500);
                    break;
                default:
                    break;
            }
        }
    }
    return board;
}

TEST(Solvable, NeedsThreeFourConnectedOfOneKind) {
    struct Case {
        std::vector<std::string> rows;
        bool solvable;
    };
    const Case cases[] = {
        {{"RB", "BR"}, false},          // only diagonal runs
        {{"RRB", "BGG"}, false},        // two side by side
        {{"RRB", "RGG"}, true},         // an L of three
        {{"ooo", "RBG"}, true},         // three objects count too
        {{"RBR", "BRB", "RBR"}, false}, // a chequer
        {{"GBG", "GBR", "RBR"}, true},  // a column of three
    };
    for (const Case& c : cases) EXPECT_EQ(Make(c.rows).CanSolveBoard(), c.solvable) << c.rows[0];
}

TEST(Shuffle, EndsWithASolvableBoardOrGivesUpOnAnImpossibleOne) {
    Board board = Make({"RBG", "BGR", "GRB"});
    ASSERT_FALSE(board.CanSolveBoard());
    RandomStream random(4);
    EXPECT_TRUE(board.DoShuffleBalls(random));
    EXPECT_TRUE(board.CanSolveBoard());
    std::set<std::pair<int, int>> cells;
    for (const Piece& piece : board.Balls()) cells.insert({piece.Row, piece.Col});
    EXPECT_EQ(cells.size(), 9u);
    // Two of each kind: no arrangement passes, and the shuffle stops.
    Board stuck = Make({"RBG", "GBR"});
    EXPECT_FALSE(stuck.DoShuffleBalls(random, 50));
    EXPECT_EQ(stuck.Balls().size(), 6u);
}

TEST(BottomRow, StackedSpecialsLeaveTogetherAndAPawnStopsTheClimb) {
    EXPECT_EQ(Make({"o", "$", "o"}).BottomRowItems().size(), 3u);
    const Board split = Make({"oB", "RR", "oG"});
    const std::vector<int> items = split.BottomRowItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(split.Find(items[0])->Row, 0);
    EXPECT_TRUE(Make({"RB", "GR"}).BottomRowItems().empty());
}

TEST(Refill, PiecesFallIntoTheGapsAndNewOnesFillFromAbove) {
    Board board = Make({"RB", "GB", "RG"});
    const int bottomLeft = board.GetBall(0, 0)->id;
    const int middleLeft = board.GetBall(1, 0)->id;
    const int topLeft = board.GetBall(2, 0)->id;
    SpawnBudget budget;
    RandomStream random(1);
    const std::vector<Fall> falls = board.UpdateBoard({bottomLeft, middleLeft}, {}, budget, random);
    EXPECT_EQ(board.Balls().size(), 6u);
    EXPECT_EQ(board.GetBall(0, 0)->id, topLeft);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) EXPECT_TRUE(board.GetBall(r, c)) << r << c;
    }
    // The old top piece falls two rows; two new ones wait above the board, the lowest two pitches over the top.
    ASSERT_EQ(falls.size(), 3u);
    EXPECT_EQ(falls[0].id, topLeft);
    EXPECT_EQ(falls[0].fromRow, 2);
    EXPECT_EQ(falls[1].fromRow, 4);
    EXPECT_EQ(falls[2].fromRow, 5);
}

TEST(Refill, GapsLeftByTheCollectionCloseAndTheTopFills) {
    Board board = Make({"R", "o", "B"});
    const int top = board.GetBall(2, 0)->id;
    board.Remove({board.GetBall(1, 0)->id});
    SpawnBudget budget;
    RandomStream random(1);
    board.RefillBoard({}, budget, random);
    EXPECT_EQ(board.GetBall(1, 0)->id, top);
    ASSERT_TRUE(board.GetBall(2, 0));
    EXPECT_EQ(board.GetBall(2, 0)->type, ChessType::PAWN);
}

LevelGoalConfig DroppingCrowns(int maxOnBoard, int minDrop, int maxDrop) {
    LevelGoalConfig goal;
    goal.chessType = ChessType::OBJECT;
    goal.objectSprite = "crown";
    goal.spawnMethod = ObjectSpawnMethod::DynamicDrop;
    goal.maxOnBoard = maxOnBoard;
    goal.minDropPerBatch = minDrop;
    goal.maxDropPerBatch = maxDrop;
    return goal;
}

TEST(SpawnQueue, KeepsToTheBoardLimitTheBudgetAndTheFreeCells) {
    struct Case {
        std::vector<std::string> rows;
        int maxOnBoard, minDrop, maxDrop, remaining, slots;
        size_t expected;
    };
    const Case cases[] = {
        {{"RB"}, 4, 3, 3, 10, 5, 3}, // the batch
        {{"oo"}, 3, 3, 3, 10, 5, 1}, // the board limit
        {{"RB"}, 4, 3, 3, 2, 5, 2},  // the budget
        {{"RB"}, 4, 3, 3, 10, 1, 1}, // the free cells
        {{"oo"}, 2, 1, 3, 10, 5, 0}, // at the limit
        {{"RB"}, 4, 1, 3, 0, 5, 0},  // nothing left to drop
        {{"RB"}, 4, 1, 3, 10, 0, 0}, // no slot
    };
    for (const Case& c : cases) {
        const Board board = Make(c.rows);
        const std::vector<LevelGoalConfig> goals = {DroppingCrowns(c.maxOnBoard, c.minDrop, c.maxDrop)};
        RandomStream random(1);
        EXPECT_EQ(board.GenerateSpawnQueue(c.slots, goals, {{"crown", c.remaining}}, random).size(), c.expected)
            << c.maxOnBoard << " " << c.remaining << " " << c.slots;
    }
    // A briefcase goal without a sprite is bounded only by the board limit, the batch and the slots.
    LevelGoalConfig money;
    money.chessType = ChessType::BRIEFCASE;
    money.spawnMethod = ObjectSpawnMethod::DynamicDrop;
    money.maxOnBoard = 10;
    money.minDropPerBatch = money.maxDropPerBatch = 3;
    RandomStream random(1);
    EXPECT_EQ(Make({"RB"}).GenerateSpawnQueue(8, {money}, {}, random).size(), 3u);
}

TEST(ColourList, EveryColourAboutAsOftenAndNoneOrRainbowNever) {
    Board board;
    board.Prepare(2, 2, {C::RED, C::NONE, C::BLUE, C::RAINBOW, C::RED}, "money");
    RandomStream random(9);
    const std::vector<ChessColorEnum> list = board.GetColorSpawnList(7, random);
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(std::count(list.begin(), list.end(), C::RED), 5); // listed twice: 0, 2, 3, 5, 6 of R B R
    EXPECT_EQ(std::count(list.begin(), list.end(), C::BLUE), 2);
    board.Prepare(2, 2, {C::NONE}, "money");
    EXPECT_TRUE(board.GetColorSpawnList(4, random).empty());
}

TEST(FirstBoard, StartPiecesGoAboveTheBottomRowAndFillInGoalOrder) {
    LevelGoalConfig crowns;
    crowns.chessType = ChessType::OBJECT;
    crowns.objectSprite = "crown";
    crowns.chessColor = C::GREEN;
    crowns.count = 4;
    Board board;
    board.Prepare(3, 2, {C::RED, C::BLUE}, "money");
    RandomStream random(1);
    board.SpawnRealPieces({crowns}, random);
    for (const Piece& piece : board.Balls()) {
        if (piece.type == ChessType::OBJECT) {
            EXPECT_GT(piece.Row, 0);
            EXPECT_EQ(piece.color, C::GREEN);
        }
    }
    // More start pieces than cells: every cell special, no pawn.
    LevelGoalConfig money;
    money.chessType = ChessType::BRIEFCASE;
    money.count = 9;
    money.randomBriefcaseValues = {300};
    Board full;
    full.Prepare(2, 2, {C::RED}, "money");
    full.SpawnRealPieces({money}, random);
    ASSERT_EQ(full.Balls().size(), 4u);
    for (const Piece& piece : full.Balls()) {
        EXPECT_EQ(piece.type, ChessType::BRIEFCASE);
        EXPECT_EQ(piece.moneyValue, 300);
        EXPECT_EQ(piece.sprite, "money");
    }
}

TEST(Ice, MappedAndRandomCellsNeverShareAndThreeHitsBreakIt) {
    LevelData level;
    level.boardRow = 3;
    level.boardColumn = 3;
    level.iceGridData = {true, false, true, false, true};
    LevelGoalConfig mapped;
    mapped.chessType = ChessType::ICE;
    LevelGoalConfig drawn = mapped;
    drawn.iceMethod = IceSpawnMethod::Random;
    drawn.randomIceCount = 4;
    level.levelGoalWaveConfigs = {{{mapped}}, {{drawn}}};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        IceGrid ice;
        RandomStream random(seed);
        ice.Prepare(level, random);
        EXPECT_EQ(ice.IcedCells(), 7);
        EXPECT_TRUE(ice.IsIce(0, 0) && ice.IsIce(0, 2) && ice.IsIce(1, 1));
    }
    // Only random goals ignore the map; a total over the cells ices every cell.
    level.levelGoalWaveConfigs = {{{drawn}}};
    level.levelGoalWaveConfigs[0].levelGoalConfigs[0].randomIceCount = 50;
    IceGrid all;
    RandomStream random(1);
    all.Prepare(level, random);
    EXPECT_EQ(all.IcedCells(), 9);
    EXPECT_FALSE(all.HitIce(0, 0));
    EXPECT_FALSE(all.HitIce(0, 0));
    EXPECT_TRUE(all.HitIce(0, 0));
    EXPECT_FALSE(all.HitIce(0, 0));
    EXPECT_FALSE(all.IsIce(0, 0));
    EXPECT_FALSE(all.IsIce(5, 5));
}

// The queries an attack picks its pieces with, round the red pawn in the middle: the sides in the order above,
// below, right, left; pieces of its own colour, picked or out of play never count; the three-cell groups lose
// their empty cells and empty groups.
TEST(TargetQueries, SidesAndThreeCellGroupsOfOtherColoursPreferringWhatIsWanted) {
    Board board = Make({"BGR", "RRB", "GB$"});
    const Piece& ball = *board.GetBall(1, 1);
    const auto id = [&](int r, int c) { return board.GetBall(r, c)->id; };
    const auto ids = [](const std::vector<const Piece*>& pieces) {
        std::vector<int> out;
        for (const Piece* piece : pieces) out.push_back(piece->id);
        return out;
    };
    std::vector<int> blues;
    for (const Piece* piece : board.GetAllChessesByColor(ChessType::PAWN, C::BLUE)) blues.push_back(piece->id);
    EXPECT_EQ(blues, (std::vector<int>{id(2, 0), id(1, 2), id(0, 1)})) << "in list order";

    const std::vector<int> sides{id(2, 1), id(0, 1), id(1, 2)};
    const std::vector<int> pickedGreen{id(2, 1)};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        RandomStream random(seed);
        const Piece* side = board.GetRandomHorizonAndVerticalBall(ball, nullptr, random);
        ASSERT_NE(side, nullptr);
        EXPECT_NE(std::find(sides.begin(), sides.end(), side->id), sides.end()) << "never the red beside it";
        EXPECT_NE(board.GetRandomHorizonAndVerticalBall(ball, &pickedGreen, random)->id, id(2, 1));
        // No side piece is a briefcase: the wanted type falls back to any side piece.
        EXPECT_NE(board.GetChessByTarget(ball, {{ChessType::BRIEFCASE, C::NONE}}, nullptr, random), nullptr);
        const std::vector<int> group = ids(board.GetRandomThreeHorizonAndVerticalChess(ball, {}, random));
        const std::vector<std::vector<int>> groups{
            {id(2, 1), id(2, 0)}, {id(0, 1), id(0, 2), id(0, 0)}, {id(1, 2), id(0, 2)}, {id(0, 0), id(2, 0)}};
        EXPECT_NE(std::find(groups.begin(), groups.end(), group), groups.end());
        // The most wanted pieces win, the earlier group on a tie.
        EXPECT_EQ(ids(board.GetThreeChessesByTarget(ball, {{ChessType::BRIEFCASE, C::NONE}}, {}, random)),
                  (std::vector<int>{id(0, 1), id(0, 2), id(0, 0)}));
        EXPECT_EQ(ids(board.GetThreeChessesByTarget(ball, {{ChessType::PAWN, C::GREEN}}, {}, random)),
                  (std::vector<int>{id(2, 1), id(2, 0)}));
        EXPECT_EQ(ids(board.GetThreeChessesByTarget(ball, {{ChessType::PAWN, C::GREEN}}, {id(2, 1)}, random)),
                  (std::vector<int>{id(0, 1), id(0, 2), id(0, 0)}))
            << "a picked piece no longer counts";
    }
    // A corner keeps the groups that lie on the board; a piece out of play is no target.
    RandomStream random(5);
    const Piece& corner = *board.GetBall(0, 0);
    for (int i = 0; i < 8; ++i) {
        const std::vector<int> group = ids(board.GetRandomThreeHorizonAndVerticalChess(corner, {}, random));
        EXPECT_TRUE(group == (std::vector<int>{id(1, 0), id(1, 1)}) || group == (std::vector<int>{id(0, 1), id(1, 1)}));
    }
    for (Piece& piece : board.Balls()) piece.isKickedOut = piece.Row == 1 && piece.Col == 2;
    EXPECT_FALSE(Board::CanBeTarget(*board.GetBall(1, 2), C::RED));
    std::vector<int> onlyGreen{id(0, 1)};
    EXPECT_EQ(board.GetRandomHorizonAndVerticalBall(ball, &onlyGreen, random)->id, id(2, 1));
    onlyGreen.push_back(id(2, 1));
    EXPECT_EQ(board.GetRandomHorizonAndVerticalBall(ball, &onlyGreen, random), nullptr);
}

} // namespace
} // namespace ZMR
