/*
 * Lists the cells around a bomb and keeps a table of booster counts, which starts from given
 * amounts or a saved table and is then changed by Use and Add.
 */
#include "games/blockpuzzle/rules/BoosterRules.h"

#include <algorithm>

namespace tevrinquass::BoosterRules {

// The board test clips the square at the edges: a bomb at (0, 0) gives 4 cells instead of 9.
std::vector<TileAddress> BombArea(int row, int col, int rows, int cols) {
    std::vector<TileAddress> cells;
    if (row < 0 || col < 0) return cells;
    for (int i = row - 1; i <= row + 1; ++i) {
        for (int j = col - 1; j <= col + 1; ++j)
            if (i >= 0 && i < rows && j >= 0 && j < cols) cells.push_back({i, j});
    }
    return cells;
}

Stock StartingStock(int erase, int bomb, int oneTile, int reroll) {
    return {{BoosterType::EraseShape, erase},
            {BoosterType::Bomb, bomb},
            {BoosterType::OneTile, oneTile},
            {BoosterType::Reroll, reroll}};
}

Stock SavedStock(const std::optional<Stock>& saved) {
    // An empty saved table is treated like a missing one, so the result holds an entry for the
    // four types.
    if (saved && !saved->empty()) return *saved;
    return StartingStock(0, 0, 0, 0);
}

void Use(Stock& stock, BoosterType type) {
    int& count = stock[type];
    count = std::max(0, count - 1);
}

void Add(Stock& stock, BoosterType type) {
    ++stock[type];
}

int Count(const Stock& stock, BoosterType type) {
    const auto found = stock.find(type);
    return found == stock.end() ? 0 : found->second;
}

} // namespace tevrinquass::BoosterRules
