// The board's cells: the record that the board's parts share, and the builder that creates and lays out the tiles
// once, when the board is created.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "games/blockpuzzle/board/Tile.h"

namespace tevrinquass {

struct BoardContext {
    BoardContext() = default;
    BoardContext(int rows, int columns);

    Ref<Tile>& At(int row, int column) { return Board[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
    const Ref<Tile>& At(int row, int column) const {
        return Board[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

    // [row][column]; row 0 on top.
    std::vector<std::vector<Ref<Tile>>> Board;
    int RowsCount = 0;
    int ColumnsCount = 0;
    // In the board's local space: x rising left to right, y falling top to bottom; one more than the cells.
    std::vector<float> LineColumnPositions;
    std::vector<float> LineRowPositions;
    std::vector<std::vector<Ref<Tile>>> Rows;
    std::vector<std::vector<Ref<Tile>>> Columns;
};

// The cell under a square, by the board's column and row boundaries; (-1, -1) off the board. The game board and the
// level editor's board both place squares by it.
TileAddress CellUnder(const BoardContext& context, const Node& board, const Node& square);
// The row under the square for "Row", whatever its column, and the column for "Column", whatever its row (-1 off
// the board on that axis); any other option logs "Wrong type option!" and gives -1.
int IndexUnder(const BoardContext& context, const Node& board, const Node& square, std::string_view option);

class BoardBuilder : public Component {
public:
    void Describe(Fields& f) override;

    void Init(BoardContext& boardContext);
    Vec2 SquareScale() const { return squareScale; }

private:
    void CalculateTileScale();
    void SpawnGridSquare();
    void SetGridSquaresPositions();
    void SetupRowColumn();
    void SetPosForRowAndColumn();

    Template<Tile> gridSquare;
    Vec2 startPosition{0, 0};
    float squaresGap = 0;
    float everySquareOffset = 0.5f;
    Vec2 squareScale{1, 1};
    std::vector<Ref<Tile>> gridSquares;
    std::vector<Ref<Tile>> lineColumn;
    std::vector<Ref<Tile>> lineRow;
    BoardContext* boardContext = nullptr;
};

} // namespace tevrinquass
