#include "games/blockpuzzle/editor/TileEditorManager.h"

#include <charconv>

#include <fmt/core.h>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/View.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/Tile.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(TileEditorManager);
REGISTER_CLASS(BaseShapeEditor);
REGISTER_CLASS(ShapeColorLevelEditor);

void TileEditorManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("shapeStorage", shapeStorage);
    f.Required("colorStorage", colorStorage);
    f.Required("shapeLevelEditor", shapeLevelEditor);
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
    LevelEditorManager::ScaleSquare = builder->SquareScale();
    LevelEditorManager::TileManager = this;
    LevelEditorManager::CurrentRowCount = rows;
    LevelEditorManager::CurrentColumnCount = columns;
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
    LevelEditorManager::RestartGame();
    Status("Pick a shape and a colour, then drag it onto the board");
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
    // The game screen around the board is a view of its own that no route of the editor shows.
    if (const Ref<View> screen = tileManager->GetNode().GetInParents<View>()) screen->Show(Pace::Instant);
    tileManager->SetPlayTest(model.Cells(), target);
    Status("Play test");
}

void TileEditorManager::BackToEditor() {
    if (playView) playView->SetActive(false);
    Status("Back to the board");
}

void TileEditorManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (LevelEditorManager::TileManager.Get() == this) LevelEditorManager::TileManager = nullptr;
}

void TileEditorManager::BuildPalettes() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->ShapeSpawnerConfig || !config->TileColorConfig) return;
    std::vector<const ShapeData*>& shapes = palette;
    shapes = {oneSquare.get()};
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
        entry->Add<BaseShapeEditor>()->RequestNewShape(&shape, square);
    }
    const std::vector<TileColor>& colours = config->TileColorConfig->ColorSprites;
    const Vec2 swatchArea = colorStorage->Size();
    const float step = swatchArea.x / std::max<size_t>(colours.size(), 1);
    for (size_t k = 0; k < colours.size(); ++k) {
        const Ref<Node> swatch = Node::Create(fmt::format("Color_{}", k), colorStorage);
        const float side = std::min(step - 12, swatchArea.y);
        swatch->SetSize({side, side});
        swatch->SetLocalPosition({-swatchArea.x / 2 + step * (static_cast<float>(k) + 0.5f), 0, 0});
        swatch->Add<Image>()->raycastTarget = true;
        swatch->Add<ShapeColorLevelEditor>()->CreatColor(&colours[k], static_cast<int>(k));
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
    LevelEditorManager::OnClickBaseShape.Add(this, &TileEditorManager::SpawnShape);
    LevelEditorManager::OnClickGoalItem.Add(this, &TileEditorManager::SpawnShapeItemGoal);
    LevelEditorManager::OnClickColor.Add(this, &TileEditorManager::TrySetColor);
    GameEvents::checkIfShapeCanPlaced.Add(this, &TileEditorManager::OnPlaceOnGrid);
}

void TileEditorManager::OnDisable() {
    LevelEditorManager::OnClickBaseShape.Remove(this);
    LevelEditorManager::OnClickGoalItem.Remove(this);
    LevelEditorManager::OnClickColor.Remove(this);
    GameEvents::checkIfShapeCanPlaced.Remove(this);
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

const TileColor* TileEditorManager::Colour(int index) const {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->TileColorConfig || index < 0) return nullptr;
    const std::vector<TileColor>& colours = config->TileColorConfig->ColorSprites;
    return index < static_cast<int>(colours.size()) ? &colours[static_cast<size_t>(index)] : nullptr;
}

int TileEditorManager::IndexOf(const TileColor* colour) const {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!colour || !config || !config->TileColorConfig) return -1;
    const std::vector<TileColor>& colours = config->TileColorConfig->ColorSprites;
    for (size_t k = 0; k < colours.size(); ++k) {
        if (&colours[k] == colour) return static_cast<int>(k);
    }
    return -1;
}

void TileEditorManager::SpawnShape(const ShapeData* shape) {
    if (!shape) return;
    ShapeLevelEditor& hand = *shapeLevelEditor;
    if (!LevelEditorManager::DraggingShape) {
        hand.RequestNewShape(*shape, Colour(tileColor >= 0 ? tileColor : 0));
        LevelEditorManager::DraggingShape = shapeLevelEditor;
    } else if (tileColor >= 0) {
        LevelEditorManager::DraggingShape->RequestNewShape(*shape, Colour(tileColor));
    } else {
        // No colour chosen yet: the squares keep the template's picture and the held colour stays for the drop.
        const Ref<ShapeLevelEditor> held = LevelEditorManager::DraggingShape;
        held->DestroyShape();
        held->CreateShape(*shape);
        if (!held->CurrentTileColor()) held->HoldColor(Colour(0));
    }
    Status(fmt::format("Holding {}: drag it onto the board", shape->name));
}

void TileEditorManager::SpawnShapeItemGoal(GoalItemType gem) {
    if (!LevelEditorManager::DraggingShape) LevelEditorManager::DraggingShape = shapeLevelEditor;
    LevelEditorManager::DraggingShape->RequestNewShape(*oneSquare, Colour(tileColor), gem);
    Status("Holding a gem: drag it onto the board");
}

void TileEditorManager::TrySetColor(int index) {
    if (!LevelEditorManager::DraggingShape) return;
    tileColor = index;
    LevelEditorManager::DraggingShape->SetColor(Colour(index));
    Status(fmt::format("Colour {} chosen", index + 1));
}

void TileEditorManager::CheckHover() {
    const Ref<ShapeLevelEditor> held = LevelEditorManager::DraggingShape;
    if (!held || held->CurrentShape().empty()) return;
    lastHover = {};
    lastHover.colorIndex = IndexOf(held->CurrentTileColor());
    for (const Ref<ShapeSquare>& square : held->CurrentShape()) {
        const Vec3 local = GetNode().WorldToLocal(square->GetNode().Position());
        const int column = ColumnAt(context.LineColumnPositions, local.x);
        const int row = RowAt(context.LineRowPositions, local.y);
        lastHover.cells.push_back(row < 0 || column < 0 ? TileAddress{-1, -1} : TileAddress{row, column});
        lastHover.gems.push_back(square->goalItemType);
    }
    if (!model.CheckHover(lastHover.cells)) return ClearHover();
    std::vector<bool> shown(static_cast<size_t>(model.RowCount() * model.ColumnCount()), false);
    const TileColor* colour = held->CurrentTileColor();
    for (size_t k = 0; k < lastHover.cells.size(); ++k) {
        const TileAddress cell = lastHover.cells[k];
        if (cell.rowIndex < 0) continue;
        ShapeSquare& square = *held->CurrentShape()[k];
        square.RowIndex = cell.rowIndex;
        square.ColumnIndex = cell.columnIndex;
        const Sprite sprite = square.goalItemType != GoalItemType::None ? square.GetCurrentSprite()
                              : colour                                  ? colour->Tile
                                                                        : Sprite();
        context.At(cell.rowIndex, cell.columnIndex)->SetHover(sprite, true);
        shown[static_cast<size_t>(cell.rowIndex * model.ColumnCount() + cell.columnIndex)] = true;
    }
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) {
            if (!shown[static_cast<size_t>(r * model.ColumnCount() + c)]) context.At(r, c)->SetHover(false);
        }
    }
}

void TileEditorManager::OnPlaceOnGrid() {
    if (!LevelEditorManager::DraggingShape) return Log::Info("Null??");
    // The last frame's verdict, never a new test: refused, the shape stays held where it was released.
    if (!model.OnPlaceOnGrid(lastHover)) return Status("It does not fit there");
    LevelEditorManager::OnPlaceShapeSuccess();
    ClearHover();
    Render();
    Status("Placed");
}

void TileEditorManager::ResetBoard() {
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
    if (event.button == MouseButton::Left) return Log::Info("Left mouse click");
    Log::Info("Middle mouse click");
}

void TileEditorManager::ClearHover() {
    for (int r = 0; r < model.RowCount(); ++r) {
        for (int c = 0; c < model.ColumnCount(); ++c) context.At(r, c)->SetHover(false);
    }
}

void BaseShapeEditor::CreateShape(const ShapeData* shapeData) {
    if (!shapeData || shapeData->GetCountNode() < 1) return Log::Error("data error");
    currentShapeData = shapeData;
    const size_t count = static_cast<size_t>(shapeData->GetCountNode());
    while (currentShape.size() < count) {
        const Ref<Node> node = Node::Create("Square", GetNode());
        node->Add<Image>()->SetSprite(currentSprite);
        currentShape.push_back(node);
    }
    for (const Ref<Node>& node : currentShape) {
        node->SetLocalPosition({0, 0, 0});
        node->SetActive(false);
    }
    // The shape centred in the entry, row 0 on top, its squares as large as the entry allows.
    const Vec2 size = GetNode().Size() - Vec2(8, 8);
    const float side = std::min(size.y / static_cast<float>(std::max(shapeData->rows, 1)),
                                size.x / static_cast<float>(std::max(shapeData->columns, 1)));
    size_t k = 0;
    for (const TileAddress& cell : shapeData->Squares()) {
        Node& node = *currentShape[k++];
        node.SetSize({side, side});
        node.SetActive(true);
        node.SetLocalPosition({side * (static_cast<float>(cell.columnIndex) - (shapeData->columns - 1) / 2.0f),
                               side * ((shapeData->rows - 1) / 2.0f - static_cast<float>(cell.rowIndex)), 0});
    }
}

void BaseShapeEditor::RequestNewShape(const ShapeData* shapeData, const Sprite& sprite) {
    CreateShape(shapeData);
    currentSprite = sprite;
    for (const Ref<Node>& node : currentShape) node->Get<Image>()->SetSprite(sprite);
}

void BaseShapeEditor::OnPointerClick(PointerEvent& event) {
    if (!currentShapeData) return Log::Error("Why null?");
    LevelEditorManager::OnClickBaseShape(currentShapeData);
    Log::Info("Click {}", currentShapeData->name);
}

void ShapeColorLevelEditor::CreatColor(const TileColor* tileColor, int index) {
    if (!tileColor) return;
    colorIndex = index;
    if (const Ref<Image> image = Get<Image>()) image->SetSprite(tileColor->Tile);
}

void ShapeColorLevelEditor::OnPointerClick(PointerEvent& event) {
    if (colorIndex >= 0) LevelEditorManager::OnClickColor(colorIndex);
}

} // namespace tevrinquass
