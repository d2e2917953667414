#include "games/blockpuzzle/editor/TileEditorManager.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(TileEditorManager);
REGISTER_CLASS(ShapeLevelEditor);

void TileEditorManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("shapeStorage", shapeStorage);
    f.Required("colorStorage", colorStorage);
    f.Optional("statusText", statusText);
    f.Optional("levelInputField", levelInputField);
    f.Optional("targetScoreInput", targetScoreInput);
    f.Optional("targetTypeText", targetTypeText);
    f.Optional("listTargetTypeObject", listTargetTypeObject);
    f.Optional("playView", playView);
    f.Optional("tileManager", tileManager);
    f.Optional("scoreObject", scoreObject);
    f.Optional("goalItemTargetObject", goalItemTargetObject);
    f.Optional("goalItemTileObject", goalItemTileObject);
    f.Optional("targetItemLvEditors", targetItemLvEditors);
    f.Action("GenerateLevel", &TileEditorManager::GenerateLevel);
    f.Action("OnClickTargetType", &TileEditorManager::OnClickTargetType);
    f.Action("OnClickTargetScore", &TileEditorManager::OnClickTargetScore);
    f.Action("OnClickTargetGoalItem", &TileEditorManager::OnClickTargetGoalItem);
    f.Action("OnClickTargetBoth", &TileEditorManager::OnClickTargetBoth);
    f.Action("LoadLevel", &TileEditorManager::LoadLevel);
    f.Action("PlayTest", &TileEditorManager::PlayTest);
    f.Action("BackToEditor", &TileEditorManager::BackToEditor);
    f.Action("OnGemBlue", &TileEditorManager::OnGemBlue);
    f.Action("OnGemGreen", &TileEditorManager::OnGemGreen);
    f.Action("OnGemPink", &TileEditorManager::OnGemPink);
    f.Action("OnGemRed", &TileEditorManager::OnGemRed);
    f.Action("OnGemYellow", &TileEditorManager::OnGemYellow);
    f.Action("ResetBoard", &TileEditorManager::ResetBoard);
    f.Action("NewBoard", &TileEditorManager::NewBoard);
}

void TileEditorManager::OnCreate() {
    instance = this;
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    const int rows = config && config->GameplayConfig ? config->GameplayConfig->InitRows : 8;
    const int columns = config && config->GameplayConfig ? config->GameplayConfig->InitColumns : 8;
    builder = Get<BoardBuilder>();
    context = BoardContext(rows, columns);
    builder->Init(context);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (const Ref<Image> image = context.At(r, c)->GetNode().GetInChildren<Image>())
                image->raycastTarget = true;
        }
    }
    oneSquare = std::make_shared<ShapeData>();
    oneSquare->name = "Shape1x1";
    oneSquare->rows = 1;
    oneSquare->columns = 1;
    oneSquare->CreateNewBoard();
    oneSquare->Set(0, 0, true);
    model.Start(nullptr, rows, columns);
    BuildPalettes();
    for (const Ref<TargetItemLvEditor>& input : targetItemLvEditors) input->Init();
    if (levelInputField) levelInputField->SetText("0");
    ShowTarget();
    SetTargetType(TargetType::Score);
    Render();
    Status("Pick a shape and a colour, then tap a cell");
}

void TileEditorManager::OnStart() {
    // Whatever the play view's state in the scene, the editor starts on the board.
    Tween::Delay(this, 0.001f, [this] {
        if (playView) playView->SetActive(false);
    }).Unscaled();
}

void TileEditorManager::PlayTest() {
    if (const Ref<GameplayManager> game = GameplayManager::Ins()) game->PlayMode = PlayMode::Adventure;
    if (playView) playView->SetActive(true);
    const std::string text = targetScoreInput ? targetScoreInput->Text() : std::string();
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Log::Warning("Invalid score number");
        return Status("Type a target score");
    }
    target.score = score;
    // Every gem input's count goes with the target, zeros too, whatever its type.
    target.goalItems = GoalCounts();
    if (!tileManager) return Status("No game board to play on");
    tileManager->SetPlayTest(model.Cells(), target);
    Status("Play test");
}

void TileEditorManager::BackToEditor() {
    if (playView) playView->SetActive(false);
    Status("Back to the board");
}

void TileEditorManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TileEditorManager::BuildPalettes() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->ShapeSpawnerConfig || !config->TileColorConfig) return;
    std::vector<const ShapeData*> shapes{oneSquare.get()};
    for (const PoolShapeConfig& pool : config->ShapeSpawnerConfig->PoolShapeConfigs) {
        for (const ShapeRatio& ratio : pool.ShapeRatios) {
            if (const ShapeData* shape = ratio.Shape()) shapes.push_back(shape);
        }
    }
    const Sprite square =
        config->TileColorConfig->ColorSprites.empty() ? Sprite() : config->TileColorConfig->ColorSprites[0].Tile;
    const Vec2 entrySize = shapeStorage->Size();
    const int perRow = 8;
    const float cellW = entrySize.x / perRow;
    const int lines = (static_cast<int>(shapes.size()) + perRow - 1) / perRow;
    const float cellH = entrySize.y / std::max(lines, 1);
    for (size_t k = 0; k < shapes.size(); ++k) {
        const ShapeData& shape = *shapes[k];
        const Ref<Node> entry = Node::Create(fmt::format("Shape_{}", k), shapeStorage);
        entry->SetSize({cellW - 6, cellH - 6});
        entry->SetLocalPosition({-entrySize.x / 2 + cellW * (static_cast<float>(k % perRow) + 0.5f),
                                 entrySize.y / 2 - cellH * (static_cast<float>(k / perRow) + 0.5f), 0});
        const Ref<Image> back = entry->Add<Image>();
        back->SetSprite(Sprite::Find("kit/white"));
        back->SetColor(Color(1, 1, 1, 0.08f));
        back->raycastTarget = true;
        // A shape without a set cell leaves its entry empty; a click on it says so.
        const Ref<ShapeLevelEditor> pick = entry->Add<ShapeLevelEditor>();
        if (shape.Squares().empty()) {
            Log::Error("data error");
            continue;
        }
        pick->shape = &shape;
        const float side = std::min((cellH - 14) / std::max(shape.rows, 1), (cellW - 14) / std::max(shape.columns, 1));
        for (const TileAddress& cell : shape.Squares()) {
            const Ref<Node> node = Node::Create("Square", entry);
            node->SetSize({side, side});
            node->SetLocalPosition({side * (static_cast<float>(cell.columnIndex) - (shape.columns - 1) / 2.0f),
                                    side * ((shape.rows - 1) / 2.0f - static_cast<float>(cell.rowIndex)), 0});
            node->Add<Image>()->SetSprite(square);
        }
    }
    const std::vector<TileColor>& colours = config->TileColorConfig->ColorSprites;
    const Vec2 swatchArea = colorStorage->Size();
    const float step = swatchArea.x / std::max<size_t>(colours.size(), 1);
    for (size_t k = 0; k < colours.size(); ++k) {
        const Ref<Node> swatch = Node::Create(fmt::format("Color_{}", k), colorStorage);
        const float side = std::min(step - 12, swatchArea.y);
        swatch->SetSize({side, side});
        swatch->SetLocalPosition({-swatchArea.x / 2 + step * (static_cast<float>(k) + 0.5f), 0, 0});
        const Ref<Image> image = swatch->Add<Image>();
        image->SetSprite(colours[k].Tile);
        image->raycastTarget = true;
        swatch->Add<ShapeLevelEditor>()->colorIndex = static_cast<int>(k);
    }
}

void TileEditorManager::Render() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    const std::vector<TileColor>* colours =
        config && config->TileColorConfig ? &config->TileColorConfig->ColorSprites : nullptr;
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) {
            Tile& tile = *context.At(r, c);
            const BoardCell& cell = model.At(r, c);
            tile.ResetSquare();
            if (!cell.occupied) continue;
            if (cell.gem != GoalItemType::None) {
                tile.ActivateSquareGoalItem(cell.gem);
            } else if (colours && cell.colorIndex >= 0 && cell.colorIndex < static_cast<int>(colours->size())) {
                tile.ActivateSquare(&(*colours)[static_cast<size_t>(cell.colorIndex)], false);
            }
        }
    }
}

void TileEditorManager::OnEnable() {
    LevelEditorManager::OnClickBaseShape.Add(this, &TileEditorManager::PickShape);
    LevelEditorManager::OnClickGoalItem.Add(this, &TileEditorManager::PickGem);
    LevelEditorManager::OnClickColor.Add(this, &TileEditorManager::PickColor);
}

void TileEditorManager::OnDisable() {
    LevelEditorManager::OnClickBaseShape.Remove(this);
    LevelEditorManager::OnClickGoalItem.Remove(this);
    LevelEditorManager::OnClickColor.Remove(this);
}

void TileEditorManager::OnClickGoalItemShape(GoalItemType gem) {
    LevelEditorManager::OnClickGoalItem(gem);
}

void TileEditorManager::GenerateLevel() {
    Log::Error("Generate Level only works in Editor");
    Status("Levels are generated by the level tool");
}

std::vector<GoalItemEntry> TileEditorManager::GoalCounts() const {
    GoalTable counts;
    for (const Ref<TargetItemLvEditor>& input : targetItemLvEditors) {
        if (input && input->Type() != GoalItemType::None) counts[input->Type()] = input->GetCount();
    }
    return GoalItemDictToList(counts);
}

void TileEditorManager::Status(std::string text) {
    if (statusText) statusText->SetText(std::move(text));
}

void TileEditorManager::PickShape(const ShapeData* shape) {
    held = shape;
    heldGem = GoalItemType::None;
    if (shape) Status(fmt::format("Holding {}: tap a cell", shape->name));
}

void TileEditorManager::PickGem(GoalItemType gem) {
    held = oneSquare.get();
    heldGem = gem;
    Status("Holding a gem: tap a cell");
}

void TileEditorManager::PickColor(int index) {
    colorIndex = index;
    Status(fmt::format("Colour {} chosen", index + 1));
}

void TileEditorManager::ResetBoard() {
    held = nullptr;
    model.RestartLevel();
    Render();
    Status("Board reset");
}

void TileEditorManager::NewBoard() {
    held = nullptr;
    model.NewBoard();
    Render();
    Status("New board");
}

void TileEditorManager::ShowTarget() {
    static constexpr const char* names[] = {"Score", "GoalIem", "Both"};
    if (targetTypeText)
        targetTypeText->SetText(target.TargetType >= 0 && target.TargetType < 3 ? names[target.TargetType] : "?");
    if (targetScoreInput) targetScoreInput->SetText(std::to_string(target.score));
}

void TileEditorManager::OnClickTargetType() {
    isOpenTargetTypeObject = !isOpenTargetTypeObject;
    if (listTargetTypeObject) listTargetTypeObject->SetActive(isOpenTargetTypeObject);
}

void TileEditorManager::SetTargetType(TargetType type) {
    target.TargetType = static_cast<int>(type);
    ShowTarget();
    isOpenTargetTypeObject = false;
    if (listTargetTypeObject) listTargetTypeObject->SetActive(false);
    if (scoreObject) scoreObject->SetActive(type != TargetType::GoalIem);
    if (goalItemTargetObject) goalItemTargetObject->SetActive(type != TargetType::Score);
    if (goalItemTileObject) goalItemTileObject->SetActive(type != TargetType::Score);
}

int TileEditorManager::PaletteSize() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    return config && config->TileColorConfig ? static_cast<int>(config->TileColorConfig->ColorSprites.size()) : 0;
}

void TileEditorManager::LoadLevel() {
    Log::Error("Load Level only works in Editor!");
    Status("Levels are loaded by the level tool");
}

void TileEditorManager::OnPointerClick(PointerEvent& event) {
    const Ref<Tile> tile = event.hit ? event.hit->GetInParents<Tile>() : Ref<Tile>();
    if (!tile) return;
    if (event.button == MouseButton::Right) {
        Log::Info("Right mouse click");
        model.ResetSquare(tile->RowIndex, tile->ColumnIndex);
        return Render();
    }
    if (event.button != MouseButton::Left) return Log::Info("Middle mouse click");
    Log::Info("Left mouse click");
    if (!held) return Status("Pick a shape first");
    const HeldSquares squares = HeldAt(tile->RowIndex, tile->ColumnIndex);
    model.CheckHover(squares.cells);
    if (!model.OnPlaceOnGrid(squares)) return Status("It does not fit there");
    held = nullptr;
    ClearHover();
    Render();
    Status("Placed");
}

HeldSquares TileEditorManager::HeldAt(int row, int column) const {
    HeldSquares squares;
    squares.colorIndex = colorIndex;
    if (!held) return squares;
    for (const TileAddress& cell : held->Squares()) {
        const TileAddress at{row + cell.rowIndex, column + cell.columnIndex};
        const bool inside = at.rowIndex < model.RowCount() && at.columnIndex < model.ColumnCount();
        squares.cells.push_back(inside ? at : TileAddress{-1, -1});
        squares.gems.push_back(heldGem);
    }
    return squares;
}

void TileEditorManager::ClearHover() {
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) context.At(r, c)->SetHover(false);
    }
}

void TileEditorManager::OnPointerEnter(PointerEvent& event) {
    const Ref<Tile> tile = event.hit ? event.hit->GetInParents<Tile>() : Ref<Tile>();
    if (!tile || !held) return;
    const HeldSquares squares = HeldAt(tile->RowIndex, tile->ColumnIndex);
    ClearHover();
    if (!model.CheckHover(squares.cells)) return;
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->TileColorConfig) return;
    const TileColorConfig& colours = *config->TileColorConfig;
    Sprite sprite;
    if (heldGem != GoalItemType::None) {
        if (const TileGoalItem* item = colours.GoalItemOf(heldGem)) sprite = item->Tile;
    } else if (colorIndex >= 0 && colorIndex < static_cast<int>(colours.ColorSprites.size())) {
        sprite = colours.ColorSprites[static_cast<size_t>(colorIndex)].Tile;
    }
    for (const TileAddress& cell : squares.cells) context.At(cell.rowIndex, cell.columnIndex)->SetHover(sprite, true);
}

void ShapeLevelEditor::OnPointerClick(PointerEvent& event) {
    const Ref<TileEditorManager> editor = TileEditorManager::Ins();
    if (!editor) return;
    if (colorIndex >= 0) return LevelEditorManager::OnClickColor(colorIndex);
    if (!shape) return Log::Error("Why null?");
    LevelEditorManager::OnClickBaseShape(shape);
    Log::Info("Click {}", shape->name);
}

} // namespace tevrinquass
