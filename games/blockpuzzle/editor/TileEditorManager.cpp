/*
 * Runs the level designer's board: builds its cells, previews the held shape over them and writes
 * drops into the board model. OnCreate must come first, because it sizes the tile grid, starts the
 * model and publishes the board through the static fields of LevelEditorManager. CheckHover then
 * runs on each update and stores its reading in lastHover, and the checkIfShapeCanPlaced event
 * makes OnPlaceOnGrid commit that stored reading. The model holds what the cells contain and the
 * tiles only picture it, so a change to the model is followed by Render.
 */
#include "games/blockpuzzle/editor/TileEditorManager.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/editor/TileEditor.h"

namespace tevrinquass {

REGISTER_CLASS(TileEditorManager);

void TileEditorManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("shapeLevelEditor", shapeLevelEditor);
    f.Optional("statusText", statusText);
    f.Optional("levelEditorSO", levelEditorSO);
}

void TileEditorManager::OnCreate() {
    instance = this;
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (levelEditorSO) level = levelEditorSO.Load();
    // The size comes from the attached level, else from the gameplay config, else it is 8. With no
    // level and a config that says 10 rows, rows is 10; with neither, the board is 8 by 8.
    const int rows = level ? level->RowsCount : config && config->GameplayConfig ? config->GameplayConfig->InitRows : 8;
    const int columns = level                              ? level->ColumnsCount
                        : config && config->GameplayConfig ? config->GameplayConfig->InitColumns
                                                           : 8;
    builder = Get<BoardBuilder>();
    context = BoardContext(rows, columns);
    builder->Init(context);
    LevelEditorManager::ScaleSquare = builder->SquareScale();
    LevelEditorManager::TileManager = this;
    LevelEditorManager::CurrentRowCount = rows;
    LevelEditorManager::CurrentColumnCount = columns;
    // The grid gets its full size before the loop, which assigns by index and never appends.
    tiles.assign(static_cast<size_t>(rows), std::vector<Ref<TileEditor>>(static_cast<size_t>(columns)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Node& node = context.At(r, c)->GetNode();
            if (const Ref<Image> image = node.GetInChildren<Image>()) image->raycastTarget = true;
            // A cell may already carry a TileEditor; one is added only where it is missing, so the
            // loop never doubles it.
            Ref<TileEditor> tile = node.Get<TileEditor>();
            if (!tile) tile = node.Add<TileEditor>();
            tile->RowIndex = r;
            tile->ColumnIndex = c;
            tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = tile;
        }
    }
    // The model is handed a raw pointer, while the level member keeps its share of the ownership.
    // This must precede Render, which loops over the model's own row and column counts.
    model.Start(level.get(), rows, columns);
    Render();
    LevelEditorManager::RestartGame();
    Status("Pick a shape and a colour, then drag it onto the board");
}

// There is no bounds check: row and column must lie inside the size chosen at creation, and
// OnCreate must have filled the grid.
TileEditor& TileEditorManager::EditorTile(int row, int column) const {
    return *tiles[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void TileEditorManager::OnDestroy() {
    // Cleared only while it still points here, so that destroying an old board does not wipe the
    // registration of a newer one.
    if (instance == this) instance = nullptr;
    if (LevelEditorManager::TileManager.Get() == this) LevelEditorManager::TileManager = nullptr;
}

// Redraws every tile from the model. Each tile is reset first, so that an emptied cell loses its
// picture. A gem wins over the colour, and a colour index outside the palette, such as the -1 from
// IndexOf, leaves the tile as the reset left it.
void TileEditorManager::Render() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    const std::vector<TileColor>* colours =
        config && config->TileColorConfig ? &config->TileColorConfig->ColorSprites : nullptr;
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) {
            TileEditor& tile = EditorTile(r, c);
            const BoardCell& cell = model.At(r, c);
            tile.ResetSquare();
            if (!cell.occupied) continue;
            if (cell.gem != GoalItemType::None) {
                tile.ActivateSquareGoalItem(cell.gem);
            } else if (colours && cell.colorIndex >= 0 && cell.colorIndex < static_cast<int>(colours->size())) {
                tile.ActivateSquare(&(*colours)[static_cast<size_t>(cell.colorIndex)]);
            }
        }
    }
}

void TileEditorManager::OnEnable() {
    GameEvents::checkIfShapeCanPlaced.Add(this, &TileEditorManager::OnPlaceOnGrid);
}

void TileEditorManager::OnDisable() {
    GameEvents::checkIfShapeCanPlaced.Remove(this);
}

void TileEditorManager::Status(std::string text) {
    if (statusText) statusText->SetText(std::move(text));
}

// Compares addresses, not values: only a pointer into the config's own ColorSprites is found, and
// an equal copy gives -1, as do a null colour and a missing config.
int TileEditorManager::IndexOf(const TileColor* colour) const {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!colour || !config || !config->TileColorConfig) return -1;
    const std::vector<TileColor>& colours = config->TileColorConfig->ColorSprites;
    for (size_t k = 0; k < colours.size(); ++k) {
        if (&colours[k] == colour) return static_cast<int>(k);
    }
    return -1;
}

void TileEditorManager::CheckHover() {
    const Ref<ShapeLevelEditor> held = LevelEditorManager::DraggingShape;
    if (!held || held->CurrentShape().empty()) return;
    // Rebuilt from nothing on each pass. Cells and gems are filled in the order of the held
    // shape's squares, so that index k means the same square in all three lists.
    lastHover = {};
    lastHover.colorIndex = IndexOf(held->CurrentTileColor());
    for (const Ref<ShapeSquare>& square : held->CurrentShape()) {
        lastHover.cells.push_back(CellUnder(context, GetNode(), square->GetNode()));
        lastHover.gems.push_back(square->goalItemType);
    }
    // A refused hover stays in lastHover and only the highlights go, so a drop hands the model
    // these same cells.
    if (!model.CheckHover(lastHover.cells)) return ClearHover();
    // One flag per cell, flattened as row * columns + column: with 8 columns, row 2 and column 3
    // give flag 19.
    std::vector<bool> shown(static_cast<size_t>(model.RowCount() * model.ColumnCount()), false);
    const TileColor* colour = held->CurrentTileColor();
    for (size_t k = 0; k < lastHover.cells.size(); ++k) {
        const TileAddress cell = lastHover.cells[k];
        // A negative row must not reach EditorTile, which would turn it into a huge index.
        if (cell.rowIndex < 0) continue;
        ShapeSquare& square = *held->CurrentShape()[k];
        square.RowIndex = cell.rowIndex;
        square.ColumnIndex = cell.columnIndex;
        // A gem square previews its own sprite; a plain one takes the shape's colour tile, or an
        // empty sprite when there is no colour.
        const Sprite sprite = square.goalItemType != GoalItemType::None ? square.GetCurrentSprite()
                              : colour                                  ? colour->Tile
                                                                        : Sprite();
        EditorTile(cell.rowIndex, cell.columnIndex).SetHover(sprite, true);
        shown[static_cast<size_t>(cell.rowIndex * model.ColumnCount() + cell.columnIndex)] = true;
    }
    // Clears what earlier hovers lit, while the cells flagged above keep the highlight just set.
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) {
            if (!shown[static_cast<size_t>(r * model.ColumnCount() + c)]) EditorTile(r, c).SetHover(false);
        }
    }
}

int TileEditorManager::GetIndex(const Node& square, std::string_view option) const {
    return IndexUnder(context, GetNode(), square, option);
}

// Measures from where the squares are now, and neither reads nor changes lastHover.
bool TileEditorManager::CanPlace(std::span<const Ref<ShapeSquare>> squares) const {
    std::vector<TileAddress> cells;
    for (const Ref<ShapeSquare>& square : squares) cells.push_back(CellUnder(context, GetNode(), square->GetNode()));
    return CanDropSquares(model.Matrix(), cells);
}

void TileEditorManager::OnPlaceOnGrid() {
    if (!LevelEditorManager::DraggingShape) return Log::Info("Null??");
    // The last frame's verdict, never a new test: refused, the shape stays held where it was released.
    if (!model.OnPlaceOnGrid(lastHover)) return Status("It does not fit there");
    // Reached only once the model has accepted the drop, so a refusal leaves the highlights and
    // the tiles untouched.
    LevelEditorManager::OnPlaceShapeSuccess();
    ClearHover();
    Render();
    Status("Placed");
}

void TileEditorManager::RestartLevel() {
    LevelEditorManager::RestartGame();
    model.RestartLevel();
    Render();
    Status("Board reset");
}

void TileEditorManager::NewBoard() {
    LevelEditorManager::RestartGame();
    model.NewBoard();
    Render();
    Status("New board");
}

void TileEditorManager::EmptyCell(int row, int column) {
    model.ResetSquare(row, column);
    Render();
}

void TileEditorManager::ClearHover() {
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) EditorTile(r, c).SetHover(false);
    }
}

} // namespace tevrinquass
