// Shapes written as rows of '#' and '.', and boards as rows of '#' and '.', for the block puzzle's rule tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/BoardMatrix.h"

namespace tevrinquass::testing {

// Takes the width from the first row, so the other rows must be at least as long: cells are read
// without a bounds check. Any character but '#' counts as free, and no rows give a shape of 0 by
// 0.
inline std::shared_ptr<ShapeData> MakeShape(const std::vector<std::string>& rows, std::string name = "test") {
    auto shape = std::make_shared<ShapeData>();
    shape->name = std::move(name);
    shape->rows = static_cast<int>(rows.size());
    shape->columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // The size has to be set before the grid is made, and the grid made before Set fills it.
    shape->CreateNewBoard();
    for (int r = 0; r < shape->rows; ++r) {
        for (int c = 0; c < shape->columns; ++c)
            shape->Set(r, c, rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#');
    }
    return shape;
}

inline BoardMatrix MakeBoard(const std::vector<std::string>& rows) {
    BoardMatrix board(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c)
            board(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#' ? 1 : 0;
    }
    return board;
}

// A full board but for the cells listed.
inline BoardMatrix FullBoardBut(const std::vector<TileAddress>& free) {
    // The loops count to 8 both ways and rely on Empty giving a board of that size.
    BoardMatrix board = BoardMatrix::Empty();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) board(r, c) = 1;
    }
    for (const TileAddress& cell : free) board(cell.rowIndex, cell.columnIndex) = 0;
    return board;
}

} // namespace tevrinquass::testing
