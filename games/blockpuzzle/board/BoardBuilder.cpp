/*
 * Turns the size of a board's node into a grid of tiles, and into the boundary lines by which
 * squares are later matched to cells. Init runs its steps in a fixed order, scale, spawn,
 * positions, row and column lists, then boundaries, because later steps read what earlier ones
 * left in the shared BoardContext or in the builder's members. CellUnder and IndexUnder work from
 * the boundaries alone and don't look at the tiles.
 */
#include "games/blockpuzzle/board/BoardBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/rules/BoardMatrix.h"

namespace tevrinquass {

REGISTER_CLASS(BoardBuilder);

// Cells start as null references and boundaries as zeros, so neither is usable until
// BoardBuilder::Init has filled them.
BoardContext::BoardContext(int rows, int columns)
    : Board(static_cast<size_t>(rows), std::vector<Ref<Tile>>(static_cast<size_t>(columns))),
      RowsCount(rows),
      ColumnsCount(columns),
      LineColumnPositions(static_cast<size_t>(columns) + 1, 0),
      LineRowPositions(static_cast<size_t>(rows) + 1, 0),
      Rows(static_cast<size_t>(rows)),
      Columns(static_cast<size_t>(columns)) {}

TileAddress CellUnder(const BoardContext& context, const Node& board, const Node& square) {
    const Vec3 local = board.WorldToLocal(square.Position());
    const int column = ColumnAt(context.LineColumnPositions, local.x);
    const int row = RowAt(context.LineRowPositions, local.y);
    // A miss on one axis voids both, so a caller doesn't get a half-valid address such as (3, -1).
    if (row < 0 || column < 0) return {-1, -1};
    return {row, column};
}

int IndexUnder(const BoardContext& context, const Node& board, const Node& square, std::string_view option) {
    const Vec3 local = board.WorldToLocal(square.Position());
    if (option == "Row") return RowAt(context.LineRowPositions, local.y);
    if (option == "Column") return ColumnAt(context.LineColumnPositions, local.x);
    Log::Error("Wrong type option!");
    return -1;
}

void BoardBuilder::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("gridSquare", gridSquare);
    f.Optional("startPosition", startPosition);
    f.Optional("squaresGap", squaresGap);
}

// Run it once for a builder and its context: the tile list, Rows and Columns are appended to.
void BoardBuilder::Init(BoardContext& context) {
    boardContext = &context;
    lineColumn.clear();
    lineRow.clear();
    everySquareOffset = TevrinQuassConfig::Ins()->GameplayConfig->EverySquareOffset;
    CalculateTileScale();
    SpawnGridSquare();
    SetGridSquaresPositions();
    SetupRowColumn();
    SetPosForRowAndColumn();
}

void BoardBuilder::CalculateTileScale() {
    const Vec2 board = GetNode().Size();
    // The template's own size is needed before a scale can be worked out, so an inactive copy is
    // made, measured and destroyed.
    const Ref<Node> probe = Instantiate(gridSquare.id, GetNode(), Activation::Inactive);
    const Vec2 cell = probe->Size();
    probe->Destroy();
    const int rows = boardContext->RowsCount;
    const int columns = boardContext->ColumnsCount;
    // The width left after the gaps, shared among the columns and divided by the template's width.
    // The division by 3 is an integer one: 8 columns count 2 wider gaps. A 400 wide board with 8
    // columns, offset 0.5, no wider gap and a 100 wide cell gives (400 - 3.5) / 8 / 100, about
    // 0.496.
    squareScale.x = (board.x - (columns - 1) * everySquareOffset - ((columns - 1) / 3) * squaresGap) / columns / cell.x;
    squareScale.y = (board.y - (rows - 1) * everySquareOffset - ((rows - 1) / 3) * squaresGap) / rows / cell.y;
}

void BoardBuilder::SpawnGridSquare() {
    int created = 0;
    // The bottom row is spawned first, and SetGridSquaresPositions relies on that order when it
    // stacks the tiles upwards.
    for (int row = boardContext->RowsCount - 1; row >= 0; --row) {
        for (int column = 0; column < boardContext->ColumnsCount; ++column) {
            const Ref<Tile> tile = gridSquare.Instantiate(GetNode());
            gridSquares.push_back(tile);
            boardContext->At(row, column) = tile;
            tile->GetNode().SetName("Tile_" + std::to_string(row) + "_" + std::to_string(column));
            tile->GetNode().SetLocalScale(Vec3(squareScale.x, squareScale.y, 0));
            tile->SetImage(created % 2 == 0);
            tile->ResetSquare();
            tile->RowIndex = row;
            tile->ColumnIndex = column;
            if (column == 0) lineRow.push_back(tile);
            if (row == 0) lineColumn.push_back(tile);
            ++created;
        }
    }
    // The rows were met from the bottom up, so the list is turned to start at row 0, as the board
    // does.
    std::ranges::reverse(lineRow);
}

void BoardBuilder::SetGridSquaresPositions() {
    if (gridSquares.empty()) return;
    const Vec2 cell = gridSquares.front()->GetNode().Size();
    const int rows = boardContext->RowsCount;
    const int columns = boardContext->ColumnsCount;
    const float stepX = cell.x * squareScale.x + everySquareOffset;
    const float stepY = cell.y * squareScale.y + everySquareOffset;
    // Half the distance between the outer cell centres, which centres the grid on startPosition: 8
    // columns with a step of 50 and no wider gap give 175, so x runs from -175 to 175 around it.
    const float halfWidth = (stepX * (columns - 1) + squaresGap * ((columns - 1) / 3)) / 2;
    const float halfHeight = (stepY * (rows - 1) + squaresGap * ((rows - 1) / 3)) / 2;
    for (size_t k = 0; k < gridSquares.size(); ++k) {
        // Here i counts rows from the bottom, unlike RowIndex: with 8 rows and 8 columns, tile 10
        // has j = 2 and i = 1, which is row 6 of the board.
        const int j = static_cast<int>(k) % columns;
        const int i = static_cast<int>(k) / columns;
        const float x = startPosition.x - halfWidth + stepX * j + squaresGap * (j / 3);
        const float y = startPosition.y - halfHeight + stepY * i + squaresGap * (i / 3);
        gridSquares[k]->GetNode().SetAnchoredPosition(Vec2(x, y));
    }
}

void BoardBuilder::SetupRowColumn() {
    for (int row = 0; row < boardContext->RowsCount; ++row) {
        for (int column = 0; column < boardContext->ColumnsCount; ++column) {
            boardContext->Rows[static_cast<size_t>(row)].push_back(boardContext->At(row, column));
            boardContext->Columns[static_cast<size_t>(column)].push_back(boardContext->At(row, column));
        }
    }
}

// Measures from the centre of tile (0, 0), so the tiles must already be in place. With that centre
// at x -175, a step of 50 and 8 columns, the boundaries run from -200 to 200; those of the rows
// start half a step above the centre and fall.
void BoardBuilder::SetPosForRowAndColumn() {
    if (lineColumn.empty() || lineRow.empty()) return;
    const float stepX = lineColumn[0]->GetNode().Size().x * squareScale.x + everySquareOffset;
    const float stepY = lineRow[0]->GetNode().Size().y * squareScale.y + everySquareOffset;
    const Node& first = boardContext->At(0, 0)->GetNode();
    const Vec3 local = GetNode().WorldToLocal(first.Position());
    for (int k = 0; k <= boardContext->ColumnsCount; ++k) {
        boardContext->LineColumnPositions[static_cast<size_t>(k)] = local.x - stepX / 2 + k * stepX;
    }
    for (int k = 0; k <= boardContext->RowsCount; ++k) {
        boardContext->LineRowPositions[static_cast<size_t>(k)] = local.y + stepY / 2 - k * stepY;
    }
}

} // namespace tevrinquass
