// The workbench "BlockEditor": the designer's board. The hand shape (picked from the palettes, see
// SpawnShapeLevelEditor) is dragged onto it; a right click empties a cell (TileEditor). The board is built by the game
// board's own builder; what it holds lives in an `EditorBoard`.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/board/BoardBuilder.h"
#include "games/blockpuzzle/editor/EditorBoard.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"
#include "games/blockpuzzle/editor/ShapeLevelEditor.h"

inline namespace engine {
class Label;
} // namespace engine

namespace tevrinquass {

class TileEditor;

class TileEditorManager : public Component {
public:
    void Describe(Fields& f) override;
    static Ref<TileEditorManager> Ins() { return instance; }

    // Every frame while a shape is held: the cells it would take, in its colour or gems, while it fits.
    void CheckHover();
    // At drag end: the held shape drops on the last hover's verdict; refused, it stays held where it was released.
    void OnPlaceOnGrid();
    // A square's row ("Row") or column ("Column") on this board, as the game board gives it.
    int GetIndex(const Node& square, std::string_view option) const;
    // Whether the squares would drop here, by the game board's rule: each over an empty cell of its own.
    bool CanPlace(std::span<const Ref<ShapeSquare>> squares) const;
    // Every cell emptied and filled again from the attached level; the size stays. Any held shape is dropped.
    void RestartLevel();
    // The level detached: an empty board of the same size.
    void NewBoard();
    // A right-clicked cell emptied, gem and all.
    void EmptyCell(int row, int column);
    TileEditor& EditorTile(int row, int column) const;
    // What the designer is doing, in the line over the board.
    void Status(std::string text);

    const EditorBoard& Model() const { return model; }
    // The attached design; none after the new-board button.
    const LevelEditorSO* GetLevelEditorSO() const { return model.Asset(); }

    Ref<ShapeLevelEditor> shapeLevelEditor;
    // The design the board starts from, or none for an empty board.
    AssetRef<LevelEditorSO> levelEditorSO;
    Ref<Label> statusText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override { CheckHover(); }
    void Render();
    void ClearHover();
    int IndexOf(const TileColor* colour) const;

    BoardContext context;
    Ref<BoardBuilder> builder;
    std::vector<std::vector<Ref<TileEditor>>> tiles;
    EditorBoard model;
    std::shared_ptr<LevelEditorSO> level;
    HeldSquares lastHover;
    static inline Ref<TileEditorManager> instance;
};

} // namespace tevrinquass
