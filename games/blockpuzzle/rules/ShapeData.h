// A shape's authored matrix. Shapes never turn: each orientation is an asset of its own, and assets compare by
// identity.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Record.h"

namespace tevrinquass {

// A board cell, or a cell of a shape's matrix.
struct TileAddress {
    bool operator==(const TileAddress&) const = default;

    int rowIndex = 0;
    int columnIndex = 0;
};

// The filled cells as bits of an 8-wide board, anchored at the matrix's top left: cell (r, c) is bit 8r + c.
struct ShapeMask {
    uint64_t bits = 0;
    // From the anchor to the last filled row and column, plus one; 0 for a shape without cells.
    int height = 0;
    int width = 0;
    int cells = 0;
};

class ShapeData : public Record {
public:
    struct Row {
        void Describe(Fields& f);
        void CreateRow(int size);
        void ClearRow();

        // Column 0 is the leftmost.
        std::vector<bool> column;
        int _size = 0;
    };

    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    // The indexer. Outside the matrix, or past a short row, a cell is empty.
    bool operator()(int row, int col) const;
    void Set(int row, int col, bool filled);

    // Built on the first read and never again: later edits are not seen.
    const std::vector<std::vector<bool>>& CachedMatrix() const;
    int GetCountNode() const;

    // Authoring.
    void CreateNewBoard();
    void Clear();

    // Square k of a shape is its k-th filled cell, rows top to bottom and cells left to right.
    std::vector<TileAddress> Squares() const;
    // Built on first use, like the cached matrix. Empty for a matrix wider or taller than 8.
    const std::optional<ShapeMask>& Mask() const;

    // For logs: the asset's name.
    std::string name;
    int columns = 0;
    int rows = 0;
    // Row 0 is the top row.
    std::vector<Row> board;

private:
    mutable std::optional<std::vector<std::vector<bool>>> cachedMatrix;
    mutable std::optional<std::optional<ShapeMask>> cachedMask;
};

// Whether two matrices have the same size and the same cells (the catalogue check of the spawner's developer aid).
bool SameCells(const ShapeData& a, const ShapeData& b);
// The catalogue check: "A same with B" for each two entries, in their order, whose matrices are the same; missing
// entries are passed over.
std::vector<std::string> SameShapeLines(std::span<const ShapeData* const> shapes);

} // namespace tevrinquass
