/*
 * Holds a shape as rows of flags and derives from them the forms that the searches and views read.
 * The bounds-checked call operator is the base of the matrix copy, the count and the square list,
 * and the bit mask is built from the matrix copy. Both the matrix copy and the mask are kept after
 * their first use, so edits belong before the first call of `CachedMatrix`, `Mask` or `SameCells`.
 * `Squares` and `GetCountNode` read the live board each time.
 */
#include "games/blockpuzzle/rules/ShapeData.h"

#include <algorithm>
#include <bit>

#include "engine/content/Fields.h"

namespace tevrinquass {

REGISTER_CLASS(ShapeData);

void ShapeData::Row::Describe(Fields& f) {
    f.Optional("column", column);
    f.Optional("_size", _size);
}

void ShapeData::Row::CreateRow(int size) {
    _size = size;
    // A negative size gives no cells, though `_size` keeps the number as passed.
    column.assign(static_cast<size_t>(std::max(size, 0)), false);
}

void ShapeData::Row::ClearRow() {
    // The described `_size` and the column list are separate values and may differ, so the shorter
    // of the two bounds the fill.
    const size_t count = std::min(column.size(), static_cast<size_t>(std::max(_size, 0)));
    std::fill_n(column.begin(), count, false);
}

void ShapeData::Describe(Fields& f) {
    Record::Describe(f);
    f.Optional("name", name);
    f.Required("columns", columns);
    f.Required("rows", rows);
    f.Required("board", board);
}

void ShapeData::Validate(Problems& problems) {
    if (rows < 1 || columns < 1 || static_cast<int>(board.size()) != rows) problems.Add("rows that match the board");
    // Counting goes through the bounds-checked operator, so it can run even when the line above
    // has found that the rows don't match the board.
    if (GetCountNode() < 1) problems.Add("a shape without a filled cell");
}

bool ShapeData::operator()(int row, int col) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(board.size())) return false;
    const std::vector<bool>& cells = board[static_cast<size_t>(row)].column;
    // The column is tested against this row's own length, not `columns`, because rows can differ
    // in length.
    return col < static_cast<int>(cells.size()) && cells[static_cast<size_t>(col)];
}

void ShapeData::Set(int row, int col, bool filled) {
    if (row < 0 || col < 0 || row >= static_cast<int>(board.size())) return;
    std::vector<bool>& cells = board[static_cast<size_t>(row)].column;
    if (col < static_cast<int>(cells.size())) cells[static_cast<size_t>(col)] = filled;
}

const std::vector<std::vector<bool>>& ShapeData::CachedMatrix() const {
    if (!cachedMatrix) {
        std::vector<std::vector<bool>> matrix(static_cast<size_t>(std::max(rows, 0)),
                                              std::vector<bool>(static_cast<size_t>(std::max(columns, 0))));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) matrix[static_cast<size_t>(r)][static_cast<size_t>(c)] = (*this)(r, c);
        }
        cachedMatrix = std::move(matrix);
    }
    return *cachedMatrix;
}

int ShapeData::GetCountNode() const {
    int count = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) count += (*this)(r, c) ? 1 : 0;
    }
    return count;
}

void ShapeData::CreateNewBoard() {
    board.assign(static_cast<size_t>(std::max(rows, 0)), Row{});
    for (Row& row : board) row.CreateRow(columns);
}

void ShapeData::Clear() {
    for (Row& row : board) row.ClearRow();
}

std::vector<TileAddress> ShapeData::Squares() const {
    std::vector<TileAddress> squares;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if ((*this)(r, c)) squares.push_back({r, c});
        }
    }
    return squares;
}

const std::optional<ShapeMask>& ShapeData::Mask() const {
    // The outer optional tells whether the mask was worked out, the inner one whether the shape
    // fits 8 by 8. A shape that is too large is thus tested once and then remembered as having no
    // mask.
    if (!cachedMask) {
        std::optional<ShapeMask> mask;
        if (rows <= 8 && columns <= 8) {
            mask.emplace();
            const std::vector<std::vector<bool>>& matrix = CachedMatrix();
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    if (!matrix[static_cast<size_t>(r)][static_cast<size_t>(c)]) continue;
                    // Cell (1, 2) sets bit 10 and cell (7, 7) bit 63, which is why the shifted one
                    // must be 64 bits wide.
                    mask->bits |= uint64_t{1} << (8 * r + c);
                    // Empty rows and columns after the last filled cell don't count, but those
                    // before the first do: a 3 by 3 matrix with only (0, 1) and (1, 1) filled has
                    // height 2 and width 2.
                    mask->height = std::max(mask->height, r + 1);
                    mask->width = std::max(mask->width, c + 1);
                }
            }
            mask->cells = std::popcount(mask->bits);
        }
        cachedMask = std::move(mask);
    }
    return *cachedMask;
}

bool SameCells(const ShapeData& a, const ShapeData& b) {
    return a.rows == b.rows && a.columns == b.columns && a.CachedMatrix() == b.CachedMatrix();
}

std::vector<std::string> SameShapeLines(std::span<const ShapeData* const> shapes) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            // The pointer test keeps an asset that is listed twice from matching itself. Three
            // different assets with equal cells give three lines, one for each pair.
            if (shapes[i] && shapes[j] && shapes[i] != shapes[j] && SameCells(*shapes[i], *shapes[j])) {
                lines.push_back(shapes[i]->name + " same with " + shapes[j]->name);
            }
        }
    }
    return lines;
}

} // namespace tevrinquass
