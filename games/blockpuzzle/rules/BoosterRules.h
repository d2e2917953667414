// The boosters' plain rules: the cells a bomb reaches, and the stock a run keeps of each booster.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/blockpuzzle/rules/ShapeData.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass::BoosterRules {

using Stock = std::map<BoosterType, int>;

// The 3 x 3 cells around (row, col) that lie on the board, rows then columns; none off the board.
std::vector<TileAddress> BombArea(int row, int col, int rows, int cols);

// A run's first stock, from its money mode's starting amounts.
Stock StartingStock(int erase, int bomb, int oneTile, int reroll);
// A resumed run's stock: the saved one, or none of each when nothing was saved.
Stock SavedStock(const std::optional<Stock>& saved);
// One fewer, never below none; a type the table lacks joins it at 0.
void Use(Stock& stock, BoosterType type);
void Add(Stock& stock, BoosterType type);
int Count(const Stock& stock, BoosterType type);

} // namespace tevrinquass::BoosterRules
