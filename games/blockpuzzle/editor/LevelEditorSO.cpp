/*
 * Keeps a design as two counts and one flat cell list, and checks indices against both. The counts
 * are plain fields, so changing one alone leaves the list at its old length, and At then refuses
 * every index until CreateBoard or SetSize rebuilds it.
 */
#include "games/blockpuzzle/editor/LevelEditorSO.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"

namespace tevrinquass {

REGISTER_CLASS(LevelEditorSO);

void CellData::Describe(Fields& f) {
    f.Optional("Occupied", Occupied);
    f.Optional("ColorIndex", ColorIndex);
    f.Optional("Gem", Gem);
}

void LevelEditorSO::Describe(Fields& f) {
    Record::Describe(f);
    f.Optional("RowsCount", RowsCount);
    f.Optional("ColumnsCount", ColumnsCount);
    f.Optional("ScoreTarget", ScoreTarget);
    f.Optional("Board", Board);
}

void LevelEditorSO::CreateBoard() {
    // A negative count is taken as 0, which gives an empty list.
    Board.assign(static_cast<size_t>(std::max(RowsCount, 0) * std::max(ColumnsCount, 0)), CellData{});
}

void LevelEditorSO::Clear() {
    RowsCount = 0;
    ColumnsCount = 0;
    ScoreTarget = 0;
    Board.clear();
}

void LevelEditorSO::SetSize(int row, int column) {
    RowsCount = row;
    ColumnsCount = column;
    Board.clear();
    CreateBoard();
}

bool LevelEditorSO::IsValidIndex(int row, int col) const {
    return row >= 0 && row < RowsCount && col >= 0 && col < ColumnsCount &&
           Board.size() == static_cast<size_t>(RowsCount) * static_cast<size_t>(ColumnsCount);
}

CellData* LevelEditorSO::At(int row, int col) {
    if (!IsValidIndex(row, col)) {
        Log::Error("Invalid index ({},{})", row, col);
        return nullptr;
    }
    return &GetCell(row, col);
}

const CellData* LevelEditorSO::At(int row, int col) const {
    // The non-const At changes nothing itself, so const is cast away to share its check, and the
    // pointer goes out as const again.
    return const_cast<LevelEditorSO*>(this)->At(row, col);
}

} // namespace tevrinquass
