// The level editor's board as its rules see it: the cells the designer has painted, the drop of the hand shape on
// the last hover's verdict, the right click that empties a cell, and the trips to and from the level asset and the
// level file. Where a cell is and whether a drop fits are the game board's own rules (rules/BoardMatrix.h); the
// editor differs from the game board only here:
//
// |                 | game board                               | editor board                                  |
// |-----------------|------------------------------------------|-----------------------------------------------|
// | drop            | on release, tested again                 | at drag end, on the last hover's verdict      |
// | after a drop    | full lines clear and score               | nothing clears, nothing scores                |
// | hover           | with money squares and the clear preview | the shape's colour or gem only; kept while    |
// |                 |                                          | nothing is held                               |
// | a cell emptied  | by a clear or a bomb                     | by a right click                              |
// | starts from     | the level file or the save               | the level asset, or empty                     |
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/editor/LevelEditorSO.h"

namespace tevrinquass {

// The hand shape as the board sees it: the cell under each of its squares ((-1, -1) off the board), its colour and
// each square's gem.
struct HeldSquares {
    std::vector<TileAddress> cells;
    int colorIndex = 0;
    std::vector<GoalItemType> gems;
};

class EditorBoard {
public:
    // The size of the attached asset, else the configured one; then filled from the asset.
    void Start(const LevelEditorSO* asset, int initRows, int initColumns);
    // Every cell emptied and filled again from the attached asset; the size stays.
    void RestartLevel();
    // The asset detached: an empty board of the same size.
    void NewBoard();
    void ResetSquare(int row, int column);

    // Every frame while a shape is held: whether it may drop where it is. The verdict is kept for the drop.
    bool CheckHover(std::span<const TileAddress> cells);
    // The drop at drag end: false, changing nothing, when the last hover refused it.
    bool OnPlaceOnGrid(const HeldSquares& held);

    // Whether the shape fits anywhere on the board, by the game board's rule.
    bool CanPlaceByShapeData(const ShapeData& shapeData) const;
    bool CanPlaceInGrid(const ShapeData& matrix) const { return CanPlaceByShapeData(matrix); }

    void SaveToLevelSO(LevelEditorSO& levelSO) const;
    // A level's tiles by their place in the list, row after row of an 8 by 8 board. A tile missing from a short list,
    // or a colour outside the palette, leaves its cell empty.
    void ApplyLevelFromJson(const LevelJsonData& data, int paletteSize);
    // The board as a level file of that number and target, every cell listed row by row.
    LevelJsonData ToLevel(int level, const TargetData& target) const;

    int RowCount() const { return rows; }
    int ColumnCount() const { return columns; }
    const LevelEditorSO* Asset() const { return asset; }
    const BoardCell& At(int row, int column) const {
        return cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    const BoardCells& Cells() const { return cells; }
    BoardMatrix Matrix() const { return OccupancyOf(cells); }
    bool LastVerdict() const { return canPlace; }

private:
    void FillFromAsset();
    BoardCell& Cell(int row, int column) { return cells[static_cast<size_t>(row)][static_cast<size_t>(column)]; }

    const LevelEditorSO* asset = nullptr;
    int rows = 8;
    int columns = 8;
    BoardCells cells;
    bool canPlace = false;
};

} // namespace tevrinquass
