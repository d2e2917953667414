/*
 * Checks the booster rules, which work on plain values: the cells a bomb reaches, and a stock that
 * maps booster types to amounts. A stock comes from the ladder's four numbers or from a saved
 * table, and is then changed in place by Use and Add and read by Count.
 */
#include "games/blockpuzzle/rules/BoosterRules.h"
#include "tests/support/Harness.h"

using namespace tevrinquass;

TEST(BoosterRules, TheBombReachesTheThreeByThreeCellsOnTheBoard) {
    struct Case {
        int row, col;
        size_t cells;
    };
    // A corner keeps 4 cells, an edge 6, the middle 9; off the board nothing.
    const Case cases[] = {{0, 0, 4}, {7, 7, 4}, {0, 7, 4},  {0, 3, 6},  {4, 0, 6},
                          {7, 4, 6}, {3, 3, 9}, {-1, 3, 0}, {3, -1, 0}, {-1, -1, 0}};
    for (const Case& c : cases) {
        const auto area = BoosterRules::BombArea(c.row, c.col, 8, 8);
        EXPECT_EQ(area.size(), c.cells) << c.row << "," << c.col;
        for (const TileAddress& cell : area) {
            EXPECT_LE(std::abs(cell.rowIndex - c.row), 1);
            EXPECT_LE(std::abs(cell.columnIndex - c.col), 1);
        }
    }
    // Rows then columns, so that breaks and the scoring meet the tiles in one order.
    EXPECT_EQ(BoosterRules::BombArea(0, 0, 8, 8), (std::vector<TileAddress>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(BoosterRules, TheStockStartsFromTheLadderOrTheSaveAndNeverGoesBelowNone) {
    using Stock = BoosterRules::Stock;
    const Stock start = BoosterRules::StartingStock(1, 2, 3, 4);
    EXPECT_EQ(start, (Stock{{BoosterType::EraseShape, 1},
                            {BoosterType::Bomb, 2},
                            {BoosterType::OneTile, 3},
                            {BoosterType::Reroll, 4}}));

    const Stock none = BoosterRules::StartingStock(0, 0, 0, 0);
    struct Case {
        const char* what;
        std::optional<Stock> saved;
        Stock expected;
    };
    const Case cases[] = {
        {"nothing saved", std::nullopt, none},
        {"an empty table", Stock{}, none},
        {"a saved table as it is", Stock{{BoosterType::Bomb, 5}}, Stock{{BoosterType::Bomb, 5}}},
    };
    // A missing table and an empty one both become the zero stock. A table with entries is kept as
    // it is, and types it lacks are not filled in.
    for (const Case& c : cases) EXPECT_EQ(BoosterRules::SavedStock(c.saved), c.expected) << c.what;

    Stock stock{{BoosterType::Bomb, 1}};
    BoosterRules::Use(stock, BoosterType::Bomb);
    // The second use finds 0 left and has to stay there instead of going to -1.
    BoosterRules::Use(stock, BoosterType::Bomb);
    EXPECT_EQ(BoosterRules::Count(stock, BoosterType::Bomb), 0);
    // A type the table lacks joins it at none, and an ad's one is added to it.
    BoosterRules::Use(stock, BoosterType::Reroll);
    // Reading with at throws on a missing key, so this also proves that Use entered the type.
    EXPECT_EQ(stock.at(BoosterType::Reroll), 0);
    BoosterRules::Add(stock, BoosterType::OneTile);
    EXPECT_EQ(BoosterRules::Count(stock, BoosterType::OneTile), 1);
    EXPECT_EQ(BoosterRules::Count(stock, BoosterType::EraseShape), 0);
}
