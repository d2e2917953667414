#include <stdexcept>

#include "games/blockpuzzle/rules/BoardAnalyzerProBitboard.h"
#include "tests/games/blockpuzzle/Shapes.h"
#include "tests/support/Harness.h"

using namespace tevrinquass;
using namespace tevrinquass::testing;

namespace {

using Analyzer = BoardAnalyzerProBitboard;

const std::vector<std::string> emptyRows(8, "........");

} // namespace

TEST(BitboardSelector, RowsAreBitWordsWithAFullMaskWithoutOverflow) {
    RandomStream random(1);
    Analyzer eight(BoardMatrix::Empty(), random);
    EXPECT_EQ(eight.FullRowMask(), 255u);

    // A 64-wide row is every bit, and a filled one counts as full.
    BoardMatrix wide(2, 64);
    for (int c = 0; c < 64; ++c) wide(0, c) = 1;
    Analyzer widest(wide, random);
    EXPECT_EQ(widest.FullRowMask(), ~uint64_t{0});
    EXPECT_EQ(widest.BoardBits()[0], ~uint64_t{0});
    EXPECT_EQ(widest.CountClearsBit(widest.BoardBits()), 1);

    try {
        Analyzer refused(BoardMatrix(2, 65), random);
        FAIL() << "a 65-column board was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Board columns > 64 is not supported.");
    }
}

TEST(BitboardSelector, NearRowsAndColumnsAndPlacementTests) {
    RandomStream random(2);
    const BoardMatrix board = MakeBoard({
        "#######.", // 1 empty: near
        "####....", // 4 empty: near
        "###.....", // 5 empty: not
        "........", "........", "........", "........",
        "########", // full: not near
    });
    Analyzer analyzer(board, random);
    EXPECT_EQ(analyzer.NearRows(), (std::vector<int>{0, 1}));
    // Columns 0-2 hold 4 filled of 8 (4 empty); column 3 three filled (5 empty).
    EXPECT_EQ(analyzer.NearCols(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(analyzer.CountEmptyInCol(7), 7);

    const auto bar = MakeShape({"###"});
    const auto tall = MakeShape({"#", "#", "#"});
    struct Case {
        const ShapeData& shape;
        int row, col;
        bool fits;
    };
    const Case cases[] = {
        {*bar, 2, 3, true},   {*bar, 2, 2, false}, // meets the filled cell (2, 2)
        {*bar, 3, 5, true},   {*bar, 3, 6, false}, // past the right edge
        {*tall, 5, 0, false},                      // below the last row
        {*tall, 4, 0, true},  {*tall, 0, 6, false}, {*tall, 0, 7, true}, {*bar, 6, 5, true},
    };
    for (const Case& c : cases) EXPECT_EQ(analyzer.CanPlaceBit(c.row, c.col, c.shape), c.fits) << c.row << "," << c.col;

    Analyzer::Bits bits = analyzer.BoardBits();
    analyzer.PlaceShapeBit(bits, *bar, 2, 3);
    EXPECT_EQ(bits[2], 0b00111111u);
}

TEST(BitboardSelector, BoardMeasuresAddUpToTheScore) {
    RandomStream random(3);
    // A ring around (1,1) on the top left makes one enclosed hole; row 7 is full and column 7 full as well.
    const BoardMatrix board = MakeBoard({
        "###....#",
        "#.#....#",
        "###....#",
        "......##",
        "......##",
        ".......#",
        ".......#",
        "########",
    });
    Analyzer analyzer(board, random);
    const Analyzer::Bits& bits = analyzer.BoardBits();
    EXPECT_EQ(analyzer.CountClearsBit(bits), 2);
    EXPECT_EQ(analyzer.EvaluateHolePenaltyBit(bits), 1);
    // The hole and the big open area.
    EXPECT_EQ(analyzer.CountEmptyComponents(bits), 2);
    // No row or column lacks just one or two cells.
    EXPECT_EQ(analyzer.CountNewNearCompleteBit(bits), 0);
    EXPECT_FLOAT_EQ(analyzer.EvaluateRectangularityBit(bits), 2.5f * 7);
    const int exposed = analyzer.EvaluateNewPerimeterPenalty(bits);
    EXPECT_EQ(analyzer.EvaluateCompactnessBit(bits), -exposed);
    const float expected = 180 * 2 + 22 * -exposed + 20 * 17.5f - 35 * 1 - 40 * 2 - 55 * 1 - 10 * exposed + 7 * 3;
    EXPECT_FLOAT_EQ(analyzer.CalculateBoardScore(bits, 3), expected);

    // One exposed side costs 32 in all: a lone cell in a corner shows two sides to the board's edge, two to space.
    Analyzer lone(
        MakeBoard({"#.......", "........", "........", "........", "........", "........", "........", "........"}),
        random);
    EXPECT_EQ(lone.EvaluateNewPerimeterPenalty(lone.BoardBits()), 4);
}

TEST(BitboardSelector, PositionsComeFromTheNearBandsOrAreRandomAndDistinct) {
    RandomStream random(4);
    const auto dot = MakeShape({"#"});
    Analyzer open(BoardMatrix::Empty(), random);
    const auto positions = open.GetSmartCandidatePositions(*dot);
    // No near line: 45 random draws at most, with repeats dropped.
    EXPECT_LE(positions.size(), 45u);
    EXPECT_GT(positions.size(), 20u);
    for (size_t i = 0; i < positions.size(); ++i) {
        for (size_t j = i + 1; j < positions.size(); ++j) EXPECT_FALSE(positions[i] == positions[j]);
    }

    // A near row reaches every column of every row in its band: a dot's band of 4 around row 0 covers rows 0-4.
    BoardMatrix board = BoardMatrix::Empty();
    for (int c = 1; c < 8; ++c) board(0, c) = 1;
    Analyzer near(board, random);
    const auto banded = near.GetSmartCandidatePositions(*dot);
    for (int r = 0; r <= 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Analyzer::Placement p{r, c};
            EXPECT_NE(std::ranges::find(banded, p), banded.end()) << r << "," << c;
        }
    }
}

TEST(BitboardSelector, SelectionPicksFittingShapesOnceEach) {
    const auto dot = MakeShape({"#"}, "dot");
    const auto bar = MakeShape({"####"}, "bar");
    const auto big = MakeShape({"###", "###", "###"}, "big");
    // Only row 0's last cell is free: a dot fits, a bar and a big square fit nowhere.
    BoardMatrix nearlyFull = BoardMatrix::Empty();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) nearlyFull(r, c) = r == 0 && c == 7 ? 0 : 1;
    }
    struct Case {
        const char* what;
        BoardMatrix board;
        std::vector<const ShapeData*> pool;
        size_t expected;
    };
    const Case cases[] = {
        {"one shape, count 3: once", BoardMatrix::Empty(), {dot.get()}, 1},
        {"one shape that fits nowhere: none", nearlyFull, {big.get()}, 0},
        {"unfitting shapes neither picked nor filled in", nearlyFull, {bar.get(), big.get(), dot.get()}, 1},
        {"an empty pool", BoardMatrix::Empty(), {}, 0},
        {"three of three", BoardMatrix::Empty(), {dot.get(), bar.get(), big.get()}, 3},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 0; seed < 5; ++seed) {
            RandomStream random(seed);
            Analyzer analyzer(c.board, random);
            const auto result = analyzer.SelectBestShapes(c.pool, 3);
            ASSERT_EQ(result.size(), c.expected) << c.what;
            for (size_t i = 0; i < result.size(); ++i) {
                for (size_t j = i + 1; j < result.size(); ++j) EXPECT_NE(result[i], result[j]) << c.what;
            }
            if (c.expected == 1 && !c.pool.empty()) EXPECT_EQ(result[0], dot.get()) << c.what;
        }
    }
    RandomStream random(9);
    Analyzer analyzer(nearlyFull, random);
    const auto [score, placement] = analyzer.EvaluateShapeWithBestPlacement(*big);
    EXPECT_FLOAT_EQ(score, -999999.0f);
    EXPECT_EQ(placement, (Analyzer::Placement{-1, -1}));
    const auto [dotScore, dotPlacement] = analyzer.EvaluateShapeWithBestPlacement(*dot);
    EXPECT_EQ(dotPlacement, (Analyzer::Placement{0, 7}));
    EXPECT_GT(dotScore, 0.0f);
}

TEST(BitboardSelector, TheBestPlacementFinishesALine) {
    // Row 3 lacks two cells; a domino there clears it, anywhere else it does not.
    BoardMatrix board = BoardMatrix::Empty();
    for (int c = 0; c < 8; ++c) board(3, c) = c == 2 || c == 3 ? 0 : 1;
    const auto domino = MakeShape({"##"});
    for (uint64_t seed = 0; seed < 8; ++seed) {
        RandomStream random(seed);
        Analyzer analyzer(board, random);
        EXPECT_EQ(analyzer.EvaluateShapeWithBestPlacement(*domino).second, (Analyzer::Placement{3, 2})) << seed;
    }
}
