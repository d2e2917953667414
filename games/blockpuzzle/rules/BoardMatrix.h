// The board as the rules see it: a grid of ints, 1 for an occupied cell and 0 for a free one, row 0 on top. The board
// views build one from their tiles (occupied, or previewed where the preview counts), ask these functions, and show the
// answer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/blockpuzzle/rules/ShapeData.h"

namespace tevrinquass {

class BoardMatrix {
public:
    BoardMatrix() = default;
    BoardMatrix(int rows, int columns);
    // The default board of 8 by 8.
    static BoardMatrix Empty() { return {8, 8}; }

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    bool Inside(int row, int column) const { return row >= 0 && column >= 0 && row < rows && column < columns; }

    int32_t& operator()(int row, int column) { return cells[Index(row, column)]; }
    int32_t operator()(int row, int column) const { return cells[Index(row, column)]; }
    // Only the value 1 blocks a cell.
    bool Blocked(int row, int column) const { return (*this)(row, column) == 1; }

    // Cells that are not 0.
    int CountOccupied() const;
    // Occupied cells over all cells, in single precision as the offer thresholds are.
    float Occupancy() const;

    bool operator==(const BoardMatrix&) const = default;

private:
    size_t Index(int row, int column) const { return static_cast<size_t>(row) * static_cast<size_t>(columns) + column; }

    int rows = 0;
    int columns = 0;
    std::vector<int32_t> cells;
};

// The filled cells of the shape, anchored at (row, col), are on the board and on no cell holding 1.
bool CanPlace(const BoardMatrix& board, const ShapeData& shape, int row, int col);
// A copy with the shape's filled cells set to 1.
BoardMatrix CloneAndPlace(const BoardMatrix& board, const ShapeData& shape, int row, int col);
// Some anchor of the board fits the shape; a shape without cells fits at once. The lose test and the hard turn.
bool FitsAnywhere(const BoardMatrix& board, const ShapeData& shape);

// Full lines, found before anything is cleared: every cell not 0.
struct FullLines {
    bool Empty() const { return rows.empty() && columns.empty(); }
    int Count() const { return static_cast<int>(rows.size() + columns.size()); }

    std::vector<int> rows;
    std::vector<int> columns;
};
FullLines FindFullLines(const BoardMatrix& board);
// Empties the full rows, then the full columns, as found before either. A crossing cell is cleared once.
void ClearLines(BoardMatrix& board, const FullLines& lines);
// Finds and clears. Gives what it cleared.
FullLines SimulateClearLines(BoardMatrix& board);

// The cells that a drop scores, as the scoring reads them.
struct ScoredCells {
    // Row by row in board order, each left to right.
    std::vector<TileAddress> rows;
    // Column by column, each top to bottom.
    std::vector<TileAddress> columns;
    // Those of `rows`, then those of `columns` not already listed.
    std::vector<TileAddress> all;
};
ScoredCells ScoredCellsOf(const BoardMatrix& board, const FullLines& lines);

// The highlight of a cell that a drop would clear. Below `rainbowFrom` lines every cell takes the shape's colour
// (`rainbow` -1); from there the k-th cell of the full rows takes horizontal colour k mod `horizontal`, then the k-th
// of the full columns vertical colour k mod `vertical`, so a crossing ends with its column's colour.
struct PreviewPaint {
    TileAddress cell;
    bool vertical = false;
    int rainbow = -1;
    bool operator==(const PreviewPaint&) const = default;
};
std::vector<PreviewPaint> PaintPreview(const ScoredCells& cells, int lines, int rainbowFrom, int horizontal,
                                       int vertical);
// Full rows and full columns counted from the cells of the lists, in integer division by the line length.
int LinesOf(const ScoredCells& cells, int rowLength, int columnLength);

// A drop of squares onto the cells under them ((-1, -1) off the board): every square over a distinct, free cell. A
// square over the same cell as an earlier one is not counted, so two squares on one cell refuse the drop. False when
// there are no squares.
bool CanDropSquares(const BoardMatrix& board, std::span<const TileAddress> cells);

// The cell under a point, from the grid lines: `xs` rise left to right and `ys` fall top to bottom, one more than the
// cells. A point on a cell's left or top edge is in it; on the board's right or bottom edge it is outside, -1.
int ColumnAt(std::span<const float> xs, float x);
int RowAt(std::span<const float> ys, float y);

// At most 8 by 8 cells as bits, cell (r, c) at bit 8r + c. Gives the same answers as the matrix functions on a board of
// 0s and 1s, and is what the feasibility search runs on.
class Bitboard {
public:
    Bitboard(int rows, int columns, uint64_t bits = 0);
    // Empty for a board larger than 8 by 8 or holding a value other than 0 and 1.
    static std::optional<Bitboard> From(const BoardMatrix& board);

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    uint64_t Bits() const { return bits; }
    bool Blocked(int row, int column) const { return (bits >> (8 * row + column)) & 1; }

    bool CanPlace(const ShapeMask& shape, int row, int col) const;
    Bitboard Placed(const ShapeMask& shape, int row, int col) const;
    // Empties the full rows and columns as found before either; gives how many lines cleared.
    int ClearLines();
    bool FitsAnywhere(const ShapeMask& shape) const;

    BoardMatrix ToMatrix() const;

private:
    uint64_t RowMask(int row) const;
    uint64_t ColumnMask(int column) const;

    int rows;
    int columns;
    uint64_t bits;
};

} // namespace tevrinquass
