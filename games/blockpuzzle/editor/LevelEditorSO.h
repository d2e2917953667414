// A designed board: the level asset that the level editor starts from and saves into, one per design.
#pragma once

#include <vector>

#include "engine/content/Record.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass {

// One cell of a design. The picture is kept as its place in the tile palette (-1 for none), and a gem cell keeps its
// gem, so that a saved design lays out in the game as it was painted.
struct CellData {
    bool operator==(const CellData&) const = default;
    void Describe(Fields& f);

    bool Occupied = false;
    int ColorIndex = -1;
    GoalItemType Gem = GoalItemType::None;
};

class LevelEditorSO : public Record {
public:
    void Describe(Fields& f) override;

    // Fresh cells, RowsCount x ColumnsCount, all empty.
    void CreateBoard();
    // Counts and target 0, no cells.
    void Clear();
    void SetSize(int row, int column);
    // Inside both counts, and the list holds exactly one cell per board cell.
    bool IsValidIndex(int row, int col) const;
    // The cell, or null with the error "Invalid index (row,col)".
    CellData* At(int row, int col);
    const CellData* At(int row, int col) const;
    // Unchecked.
    CellData& GetCell(int row, int col) { return Board[static_cast<size_t>(col + row * ColumnsCount)]; }

    int RowsCount = 8;
    int ColumnsCount = 8;
    // Nothing in the editor reads or writes it.
    int ScoreTarget = 100;
    // Row-major: (row, col) at col + row x ColumnsCount.
    std::vector<CellData> Board;
};

} // namespace tevrinquass
