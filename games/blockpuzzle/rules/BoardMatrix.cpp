/*
 * Tests and places shapes on a grid, finds and empties full lines, and works out which cells a
 * drop scores and how to paint them. A drop can be followed from CanPlace and CloneAndPlace to
 * FindFullLines, whose result feeds both ScoredCellsOf and ClearLines, so rows and columns are
 * judged on the same grid. Cell access is unchecked: code here tests Inside first or loops within
 * the board's size. Bitboard repeats placing, clearing and fitting on one 64-bit integer, with
 * From and ToMatrix as the way in and out.
 */
#include "games/blockpuzzle/rules/BoardMatrix.h"

#include <algorithm>

namespace tevrinquass {

// The cell count uses the clamped members, not the parameters: a row count of -1 cast to size_t
// would ask for a huge vector.
BoardMatrix::BoardMatrix(int rows, int columns)
    : rows(std::max(rows, 0)),
      columns(std::max(columns, 0)),
      cells(static_cast<size_t>(this->rows) * static_cast<size_t>(this->columns), 0) {}

int BoardMatrix::CountOccupied() const {
    return static_cast<int>(std::ranges::count_if(cells, [](int32_t cell) { return cell != 0; }));
}

float BoardMatrix::Occupancy() const {
    // A board without cells would otherwise divide 0 by 0.
    if (cells.empty()) return 0;
    return static_cast<float>(CountOccupied()) / static_cast<float>(rows * columns);
}

bool CanPlace(const BoardMatrix& board, const ShapeData& shape, int row, int col) {
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            if (!shape(i, j)) continue;
            // Inside must come first, since column -1 of row 1 would read the end of row 0. A cell
            // holding 2 does not stop a shape, though FindFullLines counts it as filled.
            if (!board.Inside(row + i, col + j) || board.Blocked(row + i, col + j)) return false;
        }
    }
    return true;
}

// Does not test the fit: filled cells off the board are dropped and occupied ones overwritten, so
// CanPlace has to be asked beforehand.
BoardMatrix CloneAndPlace(const BoardMatrix& board, const ShapeData& shape, int row, int col) {
    BoardMatrix copy = board;
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.columns; ++j) {
            if (shape(i, j) && copy.Inside(row + i, col + j)) copy(row + i, col + j) = 1;
        }
    }
    return copy;
}

bool FitsAnywhere(const BoardMatrix& board, const ShapeData& shape) {
    for (int row = 0; row < board.Rows(); ++row) {
        for (int col = 0; col < board.Columns(); ++col) {
            if (CanPlace(board, shape, row, col)) return true;
        }
    }
    // A shape without cells fits even a board without cells.
    return shape.GetCountNode() == 0;
}

FullLines FindFullLines(const BoardMatrix& board) {
    FullLines lines;
    // Without this a board of 3 rows and no columns would report rows 0 to 2 as full, because the
    // inner loop finds no free cell.
    if (board.Rows() == 0 || board.Columns() == 0) return lines;
    for (int r = 0; r < board.Rows(); ++r) {
        bool full = true;
        for (int c = 0; c < board.Columns() && full; ++c) full = board(r, c) != 0;
        if (full) lines.rows.push_back(r);
    }
    for (int c = 0; c < board.Columns(); ++c) {
        bool full = true;
        for (int r = 0; r < board.Rows() && full; ++r) full = board(r, c) != 0;
        if (full) lines.columns.push_back(c);
    }
    return lines;
}

void ClearLines(BoardMatrix& board, const FullLines& lines) {
    for (int r : lines.rows) {
        for (int c = 0; c < board.Columns(); ++c) board(r, c) = 0;
    }
    for (int c : lines.columns) {
        for (int r = 0; r < board.Rows(); ++r) board(r, c) = 0;
    }
}

FullLines SimulateClearLines(BoardMatrix& board) {
    FullLines lines = FindFullLines(board);
    // Clearing has to wait until both lists are complete; emptying a full row first would leave a
    // gap in a full column that crosses it.
    ClearLines(board, lines);
    return lines;
}

// Takes just the size from the board, so it gives the same result before and after ClearLines. One
// full row and one full column on 8 by 8 give 8 cells in each list and 15 in `all`, the crossing
// once.
ScoredCells ScoredCellsOf(const BoardMatrix& board, const FullLines& lines) {
    ScoredCells cells;
    for (int r : lines.rows) {
        for (int c = 0; c < board.Columns(); ++c) cells.rows.push_back({r, c});
    }
    for (int c : lines.columns) {
        for (int r = 0; r < board.Rows(); ++r) cells.columns.push_back({r, c});
    }
    cells.all = cells.rows;
    for (const TileAddress& cell : cells.columns) {
        if (std::ranges::find(cells.all, cell) == cells.all.end()) cells.all.push_back(cell);
    }
    return cells;
}

std::vector<PreviewPaint> PaintPreview(const ScoredCells& cells, int lines, int rainbowFrom, int horizontal,
                                       int vertical) {
    std::vector<PreviewPaint> paint;
    // The tests on horizontal and vertical also keep the remainders below from dividing by zero.
    if (lines < rainbowFrom || horizontal < 1 || vertical < 1) {
        for (const TileAddress& cell : cells.all) paint.push_back({cell, false, -1});
        return paint;
    }
    for (size_t k = 0; k < cells.rows.size(); ++k) {
        // k runs on across rows: with rows of 8 and 5 colours, the second row starts at colour 8 %
        // 5 = 3.
        paint.push_back({cells.rows[k], false, static_cast<int>(k % static_cast<size_t>(horizontal))});
    }
    for (size_t k = 0; k < cells.columns.size(); ++k) {
        const PreviewPaint column{cells.columns[k], true, static_cast<int>(k % static_cast<size_t>(vertical))};
        // A crossing is overwritten in place, so a cell has one paint and keeps its position among
        // the row cells.
        const auto crossing = std::ranges::find(paint, column.cell, &PreviewPaint::cell);
        if (crossing != paint.end()) {
            *crossing = column;
        } else {
            paint.push_back(column);
        }
    }
    return paint;
}

int LinesOf(const ScoredCells& cells, int rowLength, int columnLength) {
    // 16 row cells at a row length of 8 are 2 rows. Crossings stand in both lists, so the division
    // stays exact.
    const int rows = rowLength > 0 ? static_cast<int>(cells.rows.size()) / rowLength : 0;
    const int columns = columnLength > 0 ? static_cast<int>(cells.columns.size()) / columnLength : 0;
    return rows + columns;
}

bool CanDropSquares(const BoardMatrix& board, std::span<const TileAddress> cells) {
    if (cells.empty()) return false;
    std::vector<TileAddress> seen;
    int count = 0;
    for (const TileAddress& cell : cells) {
        if (std::ranges::find(seen, cell) != seen.end()) continue;
        seen.push_back(cell);
        // Free means 0 here, so a cell holding 2 refuses a square although CanPlace would let a
        // shape cover it.
        if (board.Inside(cell.rowIndex, cell.columnIndex) && board(cell.rowIndex, cell.columnIndex) == 0) ++count;
    }
    // Compared with the full number of squares: three squares with two on one cell count 2 at
    // most, and the drop is refused.
    return count == static_cast<int>(cells.size());
}

int ColumnAt(std::span<const float> xs, float x) {
    if (xs.size() < 2 || x < xs.front() || x > xs.back()) return -1;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        if (xs[i] <= x && x < xs[i + 1]) return static_cast<int>(i);
    }
    return -1;
}

int RowAt(std::span<const float> ys, float y) {
    if (ys.size() < 2 || y > ys.front() || y < ys.back()) return -1;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        if (ys[i] >= y && y > ys[i + 1]) return static_cast<int>(i);
    }
    return -1;
}

Bitboard::Bitboard(int rows, int columns, uint64_t bits)
    : rows(std::clamp(rows, 0, 8)), columns(std::clamp(columns, 0, 8)), bits(bits) {}

std::optional<Bitboard> Bitboard::From(const BoardMatrix& board) {
    // Must precede the construction below, whose clamp to 8 would silently cut a larger board.
    if (board.Rows() > 8 || board.Columns() > 8) return std::nullopt;
    uint64_t bits = 0;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const int32_t cell = board(r, c);
            if (cell != 0 && cell != 1) return std::nullopt;
            if (cell == 1) bits |= uint64_t{1} << (8 * r + c);
        }
    }
    return Bitboard(board.Rows(), board.Columns(), bits);
}

// Covers just the board's own columns: with 5 columns, row 2 is 0x1F shifted left by 16.
uint64_t Bitboard::RowMask(int row) const {
    return ((columns == 8 ? ~uint64_t{0} : (uint64_t{1} << columns) - 1) & 0xFF) << (8 * row);
}

uint64_t Bitboard::ColumnMask(int column) const {
    uint64_t mask = 0;
    for (int r = 0; r < rows; ++r) mask |= uint64_t{1} << (8 * r + column);
    return mask;
}

bool Bitboard::CanPlace(const ShapeMask& shape, int row, int col) const {
    if (row < 0 || col < 0 || row + shape.height > rows || col + shape.width > columns) return false;
    // The bounds test above keeps the shift from carrying cells past the right edge into the next
    // row. The shape's bits need the same 8-bit row stride as the board.
    return ((shape.bits << (8 * row + col)) & bits) == 0;
}

// Sets bits without a check, so CanPlace must have accepted the same anchor.
Bitboard Bitboard::Placed(const ShapeMask& shape, int row, int col) const {
    return Bitboard(rows, columns, bits | (shape.bits << (8 * row + col)));
}

int Bitboard::ClearLines() {
    uint64_t clear = 0;
    int count = 0;
    for (int r = 0; r < rows; ++r) {
        const uint64_t mask = RowMask(r);
        if ((bits & mask) == mask) clear |= mask, ++count;
    }
    for (int c = 0; c < columns; ++c) {
        const uint64_t mask = ColumnMask(c);
        if ((bits & mask) == mask) clear |= mask, ++count;
    }
    // The bits change after both loops, so a crossing cell serves its row and its column.
    bits &= ~clear;
    return count;
}

bool Bitboard::FitsAnywhere(const ShapeMask& shape) const {
    if (shape.cells == 0) return true;
    // Stops at the last anchor where the shape's height fits: 8 rows and height 3 give rows 0 to
    // 5.
    for (int row = 0; row + shape.height <= rows; ++row) {
        for (int col = 0; col + shape.width <= columns; ++col) {
            if (CanPlace(shape, row, col)) return true;
        }
    }
    return false;
}

BoardMatrix Bitboard::ToMatrix() const {
    BoardMatrix matrix(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) matrix(r, c) = Blocked(r, c) ? 1 : 0;
    }
    return matrix;
}

} // namespace tevrinquass
