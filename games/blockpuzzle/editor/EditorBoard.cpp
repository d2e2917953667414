/*
 * Keeps the editor's grid of cells and moves it between the level asset, the level file and the
 * designer's drops. Start sizes and fills the grid; after that, each CheckHover stores a verdict
 * that the next OnPlaceOnGrid uses up. Refilling or replacing the whole grid clears the verdict,
 * because it was reached on other cells. An occupied cell filled here from the asset or a drop
 * holds either a gem or a colour, with colour index -1 beside a gem.
 */
#include "games/blockpuzzle/editor/EditorBoard.h"

#include <algorithm>

namespace tevrinquass {

namespace {
bool Inside(const TileAddress& cell, int rows, int columns) {
    return cell.rowIndex >= 0 && cell.rowIndex < rows && cell.columnIndex >= 0 && cell.columnIndex < columns;
}
} // namespace

void EditorBoard::Start(const LevelEditorSO* levelAsset, int initRows, int initColumns) {
    // The asset is kept as a plain pointer and read again by RestartLevel, so it must outlive its
    // use here.
    asset = levelAsset;
    rows = asset ? asset->RowsCount : initRows;
    columns = asset ? asset->ColumnsCount : initColumns;
    // Negative counts become 0 before the casts to size_t below, which would otherwise ask for an
    // enormous grid.
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    cells.assign(static_cast<size_t>(rows), std::vector<BoardCell>(static_cast<size_t>(columns)));
    canPlace = false;
    FillFromAsset();
}

void EditorBoard::RestartLevel() {
    for (auto& row : cells) std::fill(row.begin(), row.end(), BoardCell{});
    canPlace = false;
    FillFromAsset();
}

void EditorBoard::NewBoard() {
    // Detached first, or RestartLevel would fill the board from the asset again.
    asset = nullptr;
    RestartLevel();
}

void EditorBoard::ResetSquare(int row, int column) {
    if (Inside({row, column}, rows, columns)) Cell(row, column) = BoardCell{};
}

void EditorBoard::FillFromAsset() {
    // Empty asset cells are skipped, not written, so callers must blank the grid beforehand.
    if (!asset) return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Through the checked accessor: a cell list that does not match its counts says so, and fills nothing.
            const CellData* data = asset->At(r, c);
            if (!data || !data->Occupied) continue;
            BoardCell& cell = Cell(r, c);
            cell.occupied = true;
            cell.gem = data->Gem;
            cell.colorIndex = data->Gem == GoalItemType::None ? data->ColorIndex : -1;
        }
    }
}

bool EditorBoard::CheckHover(std::span<const TileAddress> squares) {
    canPlace = CanDropSquares(Matrix(), squares);
    return canPlace;
}

bool EditorBoard::OnPlaceOnGrid(const HeldSquares& held) {
    // The fit is not tested again, so the held cells must be those of the last CheckHover.
    if (!canPlace) return false;
    for (size_t k = 0; k < held.cells.size(); ++k) {
        if (!Inside(held.cells[k], rows, columns)) continue;
        BoardCell& cell = Cell(held.cells[k].rowIndex, held.cells[k].columnIndex);
        // The gem list may be shorter than the cell list; squares past its end take the shape's
        // colour. With colour 2 and gems None, GemRed, the first cell gets colour 2 and the second
        // the gem with colour -1.
        const GoalItemType gem = k < held.gems.size() ? held.gems[k] : GoalItemType::None;
        cell.occupied = true;
        cell.gem = gem;
        cell.colorIndex = gem == GoalItemType::None ? held.colorIndex : -1;
    }
    canPlace = false;
    return true;
}

bool EditorBoard::CanPlaceByShapeData(const ShapeData& shapeData) const {
    return FitsAnywhere(Matrix(), shapeData);
}

void EditorBoard::SaveToLevelSO(LevelEditorSO& levelSO) const {
    // The size is set before the cells are written, so that the asset's grid matches the loops
    // below.
    levelSO.SetSize(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const BoardCell& cell = At(r, c);
            CellData& data = levelSO.GetCell(r, c);
            data.Occupied = cell.occupied;
            data.ColorIndex = cell.occupied ? cell.colorIndex : -1;
            data.Gem = cell.occupied ? cell.gem : GoalItemType::None;
        }
    }
}

void EditorBoard::ApplyLevelFromJson(const LevelJsonData& data, int paletteSize) {
    // The game's own laying out, with each tile moved to the cell of its place in the list.
    LevelJsonData byPlace;
    // The place in the list overrides the tile's own row and column: entry 10 goes to row 1,
    // column 2. Entries past the 64th are ignored.
    for (size_t k = 0; k < std::min<size_t>(data.tiles.size(), 64); ++k) {
        TileJsonData tile = data.tiles[k];
        tile.rowIndex = static_cast<int>(k / 8);
        tile.columnIndex = static_cast<int>(k % 8);
        byPlace.tiles.push_back(tile);
    }
    rows = 8;
    columns = 8;
    cells = LayOutLevel(&byPlace, rows, columns, paletteSize);
    canPlace = false;
}

LevelJsonData EditorBoard::ToLevel(int level, const TargetData& target) const {
    LevelJsonData data;
    data.level = level;
    data.target = target;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const BoardCell& cell = At(r, c);
            TileJsonData tile;
            tile.rowIndex = r;
            tile.columnIndex = c;
            tile.occupied = cell.occupied;
            // Empty cells and gem cells are written with colour 0 in place of -1; the gem itself
            // travels in goalItemType.
            tile.colorIndex = cell.occupied && cell.colorIndex >= 0 ? cell.colorIndex : 0;
            tile.goalItemType = static_cast<int>(cell.gem);
            data.tiles.push_back(tile);
        }
    }
    return data;
}

} // namespace tevrinquass
