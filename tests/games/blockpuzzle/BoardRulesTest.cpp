/*
 * Checks the rules of the block board as functions on board values, without a scene. Most tests
 * draw a board in text, with # for an occupied cell, and run one rule on it: finding and clearing
 * full lines, testing a drop, fitting a shape, searching an offer of shapes, or laying out a
 * shape's squares. Line rules run in sequence, from FindFullLines through ScoredCellsOf to
 * ClearLines. The offer search exists both on the matrix and on bits, and the two are compared on
 * random boards. The tests share no state, and the random ones start from fixed seeds.
 */
#include "games/blockpuzzle/rules/BoardMatrix.h"
#include "games/blockpuzzle/rules/ShapeBuild.h"
#include "games/blockpuzzle/rules/SmartBoardSim.h"
#include "tests/games/blockpuzzle/Shapes.h"
#include "tests/support/Harness.h"

namespace tevrinquass {
namespace {

using namespace tevrinquass::testing;
using ::testing::ElementsAre;

TEST(BlockLines, FullRowsAndColumnsClearTogetherAndTheirCellsAreListedOnce) {
    // The cell counts are per list: rows and columns each count a crossing, all counts it once.
    // The remaining field is the occupied count after clearing.
    struct Case {
        std::vector<std::string> board;
        size_t rowCells, columnCells, allCells;
        int remaining;
    };
    const std::vector<Case> cases = {
        // One row: 8 cells in the row list and in all.
        {{"........", "........", "........", "........", "........", "........", "........", "########"}, 8, 0, 8, 0},
        // A row and a column crossing: 8 + 8, 15 in all, the crossing cleared once.
        {{"#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "########"}, 8, 8, 15, 0},
        // Two rows, and a cell that stays.
        {{"........", "........", "........", "...#....", "........", "........", "########", "########"},
         16,
         0,
         16,
         1},
        // Nothing full.
        {{"#######.", "........", "........", "........", "........", "........", "........", "........"}, 0, 0, 0, 7},
    };
    for (const Case& test : cases) {
        BoardMatrix board = MakeBoard(test.board);
        // Lines are found before anything is cleared, so a row and a column that cross both count.
        // Clearing the row first would leave the column with 7 cells and lose it.
        const FullLines lines = FindFullLines(board);
        const ScoredCells cells = ScoredCellsOf(board, lines);
        EXPECT_EQ(cells.rows.size(), test.rowCells);
        EXPECT_EQ(cells.columns.size(), test.columnCells);
        EXPECT_EQ(cells.all.size(), test.allCells);
        // The line count must be recoverable from the cell lists alone. In the crossing case 8 row
        // cells and 8 column cells on an 8 by 8 board give 2 lines, although the joint list has
        // only 15 cells.
        EXPECT_EQ(LinesOf(cells, 8, 8), lines.Count());
        ClearLines(board, lines);
        EXPECT_EQ(board.CountOccupied(), test.remaining);
    }
}

TEST(BlockLines, ThePreviewTurnsToTheRainbowFromThreeLines) {
    // Two rows and a column: below three lines the shape's colour, from three the rainbow.
    const BoardMatrix board =
        MakeBoard({"#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "########", "########"});
    const ScoredCells cells = ScoredCellsOf(board, FindFullLines(board));
    // Here 3 full lines stay below the threshold of 4, so the paints carry -1, which means no
    // rainbow colour. The joint list holds 16 row cells and 8 column cells less 2 crossings, 22 in
    // all.
    const std::vector<PreviewPaint> plain = PaintPreview(cells, 3, 4, 7, 7);
    ASSERT_EQ(plain.size(), cells.all.size());
    EXPECT_TRUE(std::ranges::all_of(plain, [](const PreviewPaint& paint) { return paint.rainbow == -1; }));

    // The threshold now equals the line count, which is enough to switch. The last two numbers are
    // the lengths of the row and column colour cycles, kept different so that a mix-up shows.
    const std::vector<PreviewPaint> rainbow = PaintPreview(cells, 3, 3, 7, 5);
    ASSERT_EQ(rainbow.size(), cells.all.size());
    struct Case {
        // Expected colours are the running position modulo the cycle. Cell (7, 3) is the row cell
        // at position 8 + 3 = 11, and 11 mod 7 = 4. Cell (6, 0) is seventh in its column, and 6
        // mod 5 = 1. The crossing at (6, 0) still uses up position 0 of the rows, so (6, 1) has
        // colour 1.
        TileAddress cell;
        bool vertical;
        int colour;
    };
    // Row cells count on through both rows; a crossing takes its column's colour, counted top to bottom.
    const std::vector<Case> cases = {{{6, 1}, false, 1}, {{6, 7}, false, 0}, {{7, 3}, false, 4}, {{0, 0}, true, 0},
                                     {{5, 0}, true, 0},  {{6, 0}, true, 1},  {{7, 0}, true, 2}};
    for (const Case& test : cases) {
        // The paints are looked up by cell, so this part does not depend on the order in which
        // they are returned.
        const auto found = std::ranges::find(rainbow, test.cell, &PreviewPaint::cell);
        ASSERT_NE(found, rainbow.end()) << test.cell.rowIndex << "," << test.cell.columnIndex;
        EXPECT_EQ(found->vertical, test.vertical) << test.cell.rowIndex << "," << test.cell.columnIndex;
        EXPECT_EQ(found->rainbow, test.colour) << test.cell.rowIndex << "," << test.cell.columnIndex;
    }
}

TEST(BlockDrop, EverySquareMustLieOverADistinctFreeCell) {
    const BoardMatrix board =
        MakeBoard({"#.......", "........", "........", "........", "........", "........", "........", "........"});
    // A square that lies over no cell is given as (-1, -1), and one such square spoils the whole
    // drop. An empty list is refused as well, or a shape without squares would count as dropped.
    const std::vector<std::pair<std::vector<TileAddress>, bool>> cases = {
        {{{0, 1}, {0, 2}}, true},
        {{{0, 1}, {0, 1}}, false},   // two squares over one free cell
        {{{0, 0}, {0, 1}}, false},   // over an occupied cell
        {{{0, 7}, {-1, -1}}, false}, // one square off the board
        {{}, false},
    };
    for (const auto& [squares, expected] : cases) EXPECT_EQ(CanDropSquares(board, squares), expected);
}

TEST(BlockDrop, PointsOnTheGridLinesBelongToTheCellRightOrBelow) {
    // Nine lines bound eight columns. Column c takes xs[c] <= x < xs[c + 1], so 10 is in column 1,
    // while 80 lies on the closing line and belongs to no column.
    const std::vector<float> xs{0, 10, 20, 30, 40, 50, 60, 70, 80};
    // The y values fall because row 0 is on top. Row r takes ys[r] >= y > ys[r + 1], so 70 is in
    // row 1, 80 still in row 0, and 0 is already off the board.
    const std::vector<float> ys{80, 70, 60, 50, 40, 30, 20, 10, 0};
    EXPECT_EQ(ColumnAt(xs, 0), 0);
    EXPECT_EQ(ColumnAt(xs, 10), 1);
    EXPECT_EQ(ColumnAt(xs, 79.9f), 7);
    EXPECT_EQ(ColumnAt(xs, 80), -1);
    EXPECT_EQ(ColumnAt(xs, -0.1f), -1);
    EXPECT_EQ(RowAt(ys, 80), 0);
    EXPECT_EQ(RowAt(ys, 70), 1);
    EXPECT_EQ(RowAt(ys, 0), -1);
    EXPECT_EQ(RowAt(ys, 80.1f), -1);
}

TEST(BlockFit, AShapeFitsSomewhereOrNowhere) {
    const auto square = MakeShape({"##", "##"});
    EXPECT_TRUE(FitsAnywhere(BoardMatrix::Empty(), *square));
    // With no free cell even a single square has no place, which is the smallest failing case.
    EXPECT_FALSE(FitsAnywhere(FullBoardBut({}), *MakeShape({"#"})));
    // Two free cells side by side take a bar but not a square.
    EXPECT_TRUE(FitsAnywhere(FullBoardBut({{3, 3}, {3, 4}}), *MakeShape({"##"})));
    // The free pair lies in one row, so the upright bar fails where the flat one fits: shapes are
    // tested as they are, without being turned.
    EXPECT_FALSE(FitsAnywhere(FullBoardBut({{3, 3}, {3, 4}}), *MakeShape({"#", "#"})));
    EXPECT_FALSE(FitsAnywhere(FullBoardBut({{3, 3}, {3, 4}}), *square));
    // A matrix's empty trailing cells may hang off the board.
    EXPECT_TRUE(FitsAnywhere(FullBoardBut({{7, 7}}), *MakeShape({"#.", ".."})));
}

TEST(SmartBoardSim, OrderingsComeInTheirFixedOrderAndRepeatsAreKept) {
    const auto a = MakeShape({"#"}, "A"), b = MakeShape({"##"}, "B"), c = MakeShape({"###"}, "C");
    std::vector<std::string> names;
    // The set holds plain pointers, so the shared pointers above have to outlive it and the
    // orderings made from it.
    const std::vector<const ShapeData*> set{a.get(), b.get(), c.get()};
    for (const auto& ordering : SmartBoardSim::GetPermutations(set)) {
        std::string name;
        for (const ShapeData* shape : ordering) name += shape->name;
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("ABC", "ACB", "BAC", "BCA", "CAB", "CBA"));
    // Orderings are made by position, not by shape, so three equal pointers still give 3! = 6. An
    // empty set gives no ordering at all, not one empty ordering.
    const std::vector<const ShapeData*> repeated{a.get(), a.get(), a.get()};
    EXPECT_EQ(SmartBoardSim::GetPermutations(repeated).size(), 6u);
    EXPECT_TRUE(SmartBoardSim::GetPermutations({}).empty());
}

TEST(SmartBoardSim, AnswersWhetherAWholeOfferCanBePlacedWithClearsBetween) {
    const auto dot = MakeShape({"#"});
    const auto bar = MakeShape({"##"});
    const auto big = MakeShape({"###", "###", "###"});
    const std::vector<const ShapeData*> dots{dot.get(), dot.get(), dot.get()};
    const std::vector<const ShapeData*> bars{bar.get(), bar.get(), bar.get()};
    // The first dot fills the last cell, its row and column clear together, and the others find room.
    EXPECT_TRUE(SmartBoardSim::IsSequencePossible(FullBoardBut({{4, 4}}), dots));
    // Seven rows are already full here, yet the bar finds no room. Lines are cleared only after a
    // placement, so full lines on the starting board do not help the first shape.
    EXPECT_FALSE(SmartBoardSim::IsSequencePossible(FullBoardBut({{4, 4}}), bars));
    EXPECT_TRUE(SmartBoardSim::IsSequencePossible(BoardMatrix::Empty(),
                                                  std::vector<const ShapeData*>{big.get(), big.get(), big.get()}));
    // An empty offer and an offer with a null entry both count as impossible, so a caller cannot
    // take a missing shape for one that was placed.
    EXPECT_FALSE(SmartBoardSim::IsSequencePossible(BoardMatrix::Empty(), {}));
    EXPECT_FALSE(SmartBoardSim::IsSequencePossible(BoardMatrix::Empty(), std::vector<const ShapeData*>{nullptr}));

    // Only the bar first works: it completes row 0 and column 7, which opens a square at the top left.
    const BoardMatrix board =
        MakeBoard({"######..", "..######", "##.#####", "#####.##", "###.####", "######.#", "####.###", "#.######"});
    // With no full line at the start, whatever clears below is the work of the placed bar.
    ASSERT_TRUE(FindFullLines(board).Empty());
    const auto square = MakeShape({"##", "##"});
    const std::vector<const ShapeData*> squareFirst{square.get(), bar.get()};
    // CanFitRecursive keeps to the given order from index 0, and the square has no place at first.
    // IsSequencePossible gets the same list but also tries the bar first, hence the opposite
    // answer.
    EXPECT_FALSE(SmartBoardSim::CanFitRecursive(board, squareFirst, 0));
    EXPECT_TRUE(SmartBoardSim::IsSequencePossible(board, squareFirst));
    // Placing the bar clears the row and the column, their crossing once.
    BoardMatrix placed = CloneAndPlace(board, *bar, 0, 6);
    // CloneAndPlace leaves its input board as it was and clears nothing. SimulateClearLines then
    // changes the copy and returns the lines it removed.
    const FullLines cleared = SimulateClearLines(placed);
    EXPECT_THAT(cleared.rows, ElementsAre(0));
    EXPECT_THAT(cleared.columns, ElementsAre(7));
    // The board starts with 54 cells and the bar adds 2. Row 0 and column 7 remove 8 + 8 - 1 = 15,
    // which leaves 41.
    EXPECT_EQ(placed.CountOccupied(), 54 + 2 - 15);
}

// The search on bits must give the plain search's answers, orderings and all.
TEST(SmartBoardSim, TheBitboardAgreesWithTheMatrixSearch) {
    const std::vector<std::shared_ptr<ShapeData>> shapes = {MakeShape({"#"}),
                                                            MakeShape({"##"}),
                                                            MakeShape({"#", "#", "#"}),
                                                            MakeShape({"##", "#."}),
                                                            MakeShape({"###", "#..", "#.."}),
                                                            MakeShape({"####"}),
                                                            MakeShape({"##", "##"}),
                                                            MakeShape({".#.", "###"}),
                                                            MakeShape({"###", "###", "###"}),
                                                            MakeShape({"#####"}),
                                                            MakeShape({"##.", ".##"})};
    RandomStream random(7);
    int possible = 0, impossible = 0;
    for (int trial = 0; trial < 300; ++trial) {
        BoardMatrix board = BoardMatrix::Empty();
        // The fill varies by trial because sparse boards take nearly any offer and dense ones few.
        // One fixed fill could leave one of the two answers hardly tested.
        const float fill = random.Range(0.3f, 0.9f);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) board(r, c) = random.Unit() < fill ? 1 : 0;
        }
        // Random filling can complete a line, so the board is cleared first to resemble one
        // between two moves.
        SimulateClearLines(board);
        std::vector<const ShapeData*> offer;
        // Draws are independent, so an offer may hold the same shape two or three times.
        for (int i = 0; i < 3; ++i) offer.push_back(shapes[random.Index(shapes.size())].get());
        const std::optional<Bitboard> bits = Bitboard::From(board);
        ASSERT_TRUE(bits);
        EXPECT_EQ(bits->ToMatrix(), board);
        // Each ordering is compared on its own. Comparing only the final answers could hide a
        // difference, since one fitting ordering is enough for a yes.
        for (const auto& ordering : SmartBoardSim::GetPermutations(offer)) {
            ASSERT_EQ(SmartBoardSim::CanFitRecursive(*bits, ordering, 0),
                      SmartBoardSim::CanFitRecursive(board, ordering, 0));
        }
        (SmartBoardSim::IsSequencePossible(board, offer) ? possible : impossible) += 1;
    }
    // Both answers were put to the test.
    EXPECT_GT(possible, 20);
    EXPECT_GT(impossible, 20);
}

TEST(SmartBoardSim, ABoardOfOtherValuesOrSizesTakesThePlainSearch) {
    BoardMatrix board(9, 9);
    // From gives no value for a 9 by 9 board, and neither for an 8 by 8 board with a cell that is
    // not 0 or 1. The offer search must still answer for such boards.
    EXPECT_FALSE(Bitboard::From(board));
    board = BoardMatrix::Empty();
    board(0, 0) = 2;
    EXPECT_FALSE(Bitboard::From(board));
    // Only 1 blocks a cell; any other value still fills a line.
    const auto dot = MakeShape({"#"});
    EXPECT_TRUE(CanPlace(board, *dot, 0, 0));
    for (int c = 1; c < 8; ++c) board(0, c) = 1;
    // Row 0 holds one 2 and seven 1s and is full, so a line asks for a cell other than 0, whereas
    // CanPlace asks for a cell other than 1.
    EXPECT_EQ(FindFullLines(board).rows.size(), 1u);
    EXPECT_TRUE(SmartBoardSim::IsSequencePossible(board, std::vector<const ShapeData*>{dot.get()}));
}

TEST(ShapeBuild, SquaresAreCentredOnTheShapeWithRowZeroOnTop) {
    EXPECT_THAT(ShapeBuild::SquarePositions(*MakeShape({"#"}), {10, 10}), ElementsAre(Vec2(0, 0)));
    EXPECT_THAT(ShapeBuild::SquarePositions(*MakeShape({"###"}), {10, 10}),
                ElementsAre(Vec2(-10, 0), Vec2(0, 0), Vec2(10, 0)));
    // Only filled cells give a square, listed row by row. With cells 10 wide and 20 high in a 2 by
    // 2 matrix, x is (column - 0.5) * 10 and y is (0.5 - row) * 20, so the lower square lies at
    // (-5, -10).
    EXPECT_THAT(ShapeBuild::SquarePositions(*MakeShape({"##", "#."}), {10, 20}),
                ElementsAre(Vec2(-5, 10), Vec2(5, 10), Vec2(-5, -10)));
    EXPECT_FLOAT_EQ(ShapeBuild::GetCenteredOffset(0, 3, 10), -10);
}

TEST(ShapeBuild, AGemShapeCarriesOneToAllGemsAndMoneyNeverSitsOnAGem) {
    RandomStream random(3);
    std::set<size_t> counts;
    // Over 400 rolls each of the four possible counts has to turn up, and the set comparison also
    // rules out an empty roll or a fifth gem.
    for (int i = 0; i < 400; ++i) {
        const std::vector<int> gems = ShapeBuild::RollGemSquares(4, random);
        counts.insert(gems.size());
        EXPECT_EQ(std::set<int>(gems.begin(), gems.end()).size(), gems.size());
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3, 4}));

    // Square 0 holds a gem, so money may land only on squares 1 to 3, and the limit of 1 passed
    // below caps a roll at one money square.
    const std::vector<GoalItemType> squares{GoalItemType::GemRed, GoalItemType::None, GoalItemType::None,
                                            GoalItemType::None};
    int withMoney = 0;
    for (int i = 0; i < 300; ++i) {
        const std::vector<int> money = ShapeBuild::RollMoneySquares(squares, 1, random);
        ASSERT_LE(money.size(), 1u);
        if (!money.empty()) EXPECT_NE(money[0], 0);
        withMoney += money.empty() ? 0 : 1;
    }
    // One chance in three for each of three squares.
    EXPECT_NEAR(withMoney / 300.0, 1 - 8.0 / 27, 0.08);
    // Only the last flag differs between the first two calls, and in adventure it alone stops the
    // money. The classic call has the same flag set and still rolls, while a revive shape does
    // not.
    EXPECT_FALSE(ShapeBuild::RollsMoney(ShapeBuild::Kind::Offered, PlayMode::Adventure, true, true));
    EXPECT_TRUE(ShapeBuild::RollsMoney(ShapeBuild::Kind::Offered, PlayMode::Adventure, true, false));
    EXPECT_TRUE(ShapeBuild::RollsMoney(ShapeBuild::Kind::Offered, PlayMode::Classic, false, true));
    EXPECT_FALSE(ShapeBuild::RollsMoney(ShapeBuild::Kind::Revive, PlayMode::Classic, false, false));
    // An index past the 3 squares is dropped and the rest are kept. A list longer than the number
    // of squares is refused whole, so 0, 1, 2, 3 does not shrink to 0, 1, 2.
    EXPECT_THAT(ShapeBuild::ApplicableIndexes(std::vector{0, 5, 1}, 3), ElementsAre(0, 1));
    EXPECT_TRUE(ShapeBuild::ApplicableIndexes(std::vector{0, 1, 2, 3}, 3).empty());
}

} // namespace
} // namespace tevrinquass
