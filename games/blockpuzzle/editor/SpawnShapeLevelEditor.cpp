/*
 * Lays out the shape and colour palettes and turns their clicks into changes of the hand shape.
 * OnCreate gathers the shapes, then OnStart makes an entry for each and a swatch for each colour.
 * A click travels from the entry or swatch through the LevelEditorManager events to the builder,
 * which listens between OnEnable and OnDisable. DraggingShape decides the outcome: a shape or gem
 * click fills it when nothing is held, while a colour click needs it set.
 */
#include "games/blockpuzzle/editor/SpawnShapeLevelEditor.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"
#include "games/blockpuzzle/editor/TileEditorManager.h"

namespace tevrinquass {

REGISTER_CLASS(SpawnShapeLevelEditor);
REGISTER_CLASS(BaseShapeEditor);
REGISTER_CLASS(ShapeColorLevelEditor);

void SpawnShapeLevelEditor::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("shapeLevelEditor", shapeLevelEditor);
    f.Required("baseShapeEditor", baseShapeEditor);
    f.Required("shapeColorLevelEditor", shapeColorLevelEditor);
    f.Required("baseShapeStorage", baseShapeStorage);
    f.Required("colorStorage", colorStorage);
}

void SpawnShapeLevelEditor::OnCreate() {
    instance = this;
    // Made ahead of the config check, so the one-square shape exists even without a config;
    // SpawnShapeItemGoal dereferences it unchecked.
    shapeData1x1 = std::make_shared<ShapeData>();
    shapeData1x1->name = "Shape1x1";
    shapeData1x1->rows = 1;
    shapeData1x1->columns = 1;
    shapeData1x1->CreateNewBoard();
    shapeData1x1->Set(0, 0, true);
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->ShapeSpawnerConfig) return;
    for (const PoolShapeConfig& pool : config->ShapeSpawnerConfig->PoolShapeConfigs) {
        for (const ShapeRatio& ratio : pool.ShapeRatios) {
            // Ratios without a shape are skipped, so the list holds no null.
            if (const ShapeData* shape = ratio.Shape()) shapeDatas.push_back(shape);
        }
    }
}

void SpawnShapeLevelEditor::OnDestroy() {
    // Cleared only by the builder it names, so an older one going away does not wipe out a newer
    // one's entry.
    if (instance == this) instance = nullptr;
}

const ShapeData* SpawnShapeLevelEditor::PaletteShape(size_t index) const {
    // The one-square shape takes index 0 and shifts the rest by one: index 3 gives shapeDatas[2].
    // Past the end the result is null.
    if (index == 0) return shapeData1x1.get();
    return index - 1 < shapeDatas.size() ? shapeDatas[index - 1] : nullptr;
}

void SpawnShapeLevelEditor::OnEnable() {
    LevelEditorManager::OnClickBaseShape.Add(this, &SpawnShapeLevelEditor::SpawnShape);
    LevelEditorManager::OnClickGoalItem.Add(this, &SpawnShapeLevelEditor::SpawnShapeItemGoal);
    LevelEditorManager::OnClickColor.Add(this, &SpawnShapeLevelEditor::TrySetColor);
}

void SpawnShapeLevelEditor::OnDisable() {
    LevelEditorManager::OnClickBaseShape.Remove(this);
    LevelEditorManager::OnClickGoalItem.Remove(this);
    LevelEditorManager::OnClickColor.Remove(this);
}

void SpawnShapeLevelEditor::Status(std::string text) const {
    // Without a published board the text is dropped.
    if (const Ref<TileEditorManager> board = LevelEditorManager::TileManager) board->Status(std::move(text));
}

void SpawnShapeLevelEditor::OnStart() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->ShapeSpawnerConfig || !config->TileColorConfig) return;
    // The same order as PaletteShape, so the entry named Shape_3 shows PaletteShape(3).
    std::vector<const ShapeData*> shapes = {shapeData1x1.get()};
    shapes.insert(shapes.end(), shapeDatas.begin(), shapeDatas.end());
    const Vec2 entrySize = baseShapeStorage->Size();
    const int perRow = 8;
    const float cellW = entrySize.x / perRow;
    // Rounds up, so a part-filled line still gets its height: 16 shapes make 2 lines, 17 make 3.
    const int lines = (static_cast<int>(shapes.size()) + perRow - 1) / perRow;
    const float cellH = entrySize.y / std::max(lines, 1);
    for (size_t k = 0; k < shapes.size(); ++k) {
        const Ref<BaseShapeEditor> entry = baseShapeEditor.Instantiate(baseShapeStorage);
        Node& node = entry->GetNode();
        node.SetName(fmt::format("Shape_{}", k));
        node.SetSize({cellW - 6, cellH - 6});
        // Positions count from the container's centre, and the half puts an entry in the middle of
        // its cell. In a container 800 wide cellW is 100, so entry 0 sits at x -350, and entry 9,
        // column 1 of the second line, at x -250. Lines run downwards from the top.
        node.SetLocalPosition({-entrySize.x / 2 + cellW * (static_cast<float>(k % perRow) + 0.5f),
                               entrySize.y / 2 - cellH * (static_cast<float>(k / perRow) + 0.5f), 0});
        // A shape without a set cell leaves its entry empty; a click on it says so.
        entry->CreateShape(shapes[k]);
    }
    const std::vector<TileColor>& colours = config->TileColorConfig->ColorSprites;
    const Vec2 swatchArea = colorStorage->Size();
    // At least 1, so an empty colour list does not divide by zero.
    const float step = swatchArea.x / std::max<size_t>(colours.size(), 1);
    for (size_t k = 0; k < colours.size(); ++k) {
        const Ref<ShapeColorLevelEditor> swatch = shapeColorLevelEditor.Instantiate(colorStorage);
        Node& node = swatch->GetNode();
        node.SetName(fmt::format("Color_{}", k));
        // Square, with a gap of 12 between neighbours unless the area's height limits it first: 10
        // colours over a width of 600 give a step of 60 and a side of 48.
        const float side = std::min(step - 12, swatchArea.y);
        node.SetSize({side, side});
        node.SetLocalPosition({-swatchArea.x / 2 + step * (static_cast<float>(k) + 0.5f), 0, 0});
        // The swatch keeps this pointer, and a click passes it on to the builder and the hand
        // shape, so ColorSprites must not be resized or reloaded while the editor runs.
        swatch->CreatColor(&colours[k]);
    }
}

const TileColor* SpawnShapeLevelEditor::FirstColour() const {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->TileColorConfig || config->TileColorConfig->ColorSprites.empty()) return nullptr;
    return &config->TileColorConfig->ColorSprites.front();
}

void SpawnShapeLevelEditor::SpawnShape(const ShapeData* data) {
    if (!data) return;
    ShapeLevelEditor& hand = *shapeLevelEditor;
    if (!LevelEditorManager::DraggingShape) {
        // The chosen colour wins, else the first of the config. If the config has no colours
        // either, null goes through and the squares are not painted.
        hand.RequestNewShape(*data, tileColor ? tileColor : FirstColour());
        LevelEditorManager::DraggingShape = shapeLevelEditor;
    } else if (tileColor) {
        LevelEditorManager::DraggingShape->RequestNewShape(*data, tileColor);
    } else {
        // No colour chosen yet: the squares keep the template's picture and the held colour stays for the drop.
        const Ref<ShapeLevelEditor> held = LevelEditorManager::DraggingShape;
        held->DestroyShape();
        held->CreateShape(*data);
        // HoldColor rather than SetColor, which would repaint the squares. The colour is missing,
        // for example, when a gem was picked first with no colour chosen.
        if (!held->CurrentTileColor()) held->HoldColor(FirstColour());
    }
    Status(fmt::format("Holding {}: drag it onto the board", data->name));
}

void SpawnShapeLevelEditor::SpawnShapeItemGoal(GoalItemType type) {
    if (!LevelEditorManager::DraggingShape) LevelEditorManager::DraggingShape = shapeLevelEditor;
    // Unlike SpawnShape there is no fallback to the first colour: with none chosen, null is passed
    // and only the gem is set.
    LevelEditorManager::DraggingShape->RequestNewShape(*shapeData1x1, tileColor, type);
    Status("Holding a gem: drag it onto the board");
}

void SpawnShapeLevelEditor::TrySetColor(const TileColor* color) {
    if (!LevelEditorManager::DraggingShape) return;
    tileColor = color;
    LevelEditorManager::DraggingShape->SetColor(color);
    Status("Colour chosen");
}

void BaseShapeEditor::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("squareShapeImage", squareShapeImage);
}

void BaseShapeEditor::CreateShape(const ShapeData* shapeData) {
    // Returns before currentShapeData is set, so an entry that has never had a usable shape still
    // holds null, which OnPointerClick reports.
    if (!shapeData || shapeData->GetCountNode() < 1) return Log::Error("data error");
    currentShapeData = shapeData;
    const size_t count = static_cast<size_t>(shapeData->GetCountNode());
    while (currentShape.size() < count) currentShape.push_back(squareShapeImage.Instantiate(GetNode()));
    // Every square is hidden first because the list never shrinks: going from a shape of 5 cells
    // to one of 3 leaves 2 spare squares that must not show.
    for (const Ref<ShapeSquare>& square : currentShape) {
        square->GetNode().SetLocalPosition({0, 0, 0});
        square->GetNode().SetActive(false);
    }
    // The shape centred in the entry, row 0 on top, its squares as large as the entry allows.
    const Vec2 size = GetNode().Size();
    // The tighter direction decides, so the squares stay square and the shape fits: 2 rows by 3
    // columns in an entry 90 wide and 80 high gives the smaller of 40 and 30, so 30.
    const float side = std::min(size.y / static_cast<float>(std::max(shapeData->rows, 1)),
                                size.x / static_cast<float>(std::max(shapeData->columns, 1)));
    for (const Ref<ShapeSquare>& square : currentShape) square->GetNode().SetSize({side, side});
    // There is a first square because a shape without set cells was refused above. Its scale
    // counts in the pitch, so neighbours touch whatever scale the template has.
    const Node& first = currentShape.front()->GetNode();
    const float w = first.Size().x * first.LocalScale().x;
    const float h = first.Size().y * first.LocalScale().y;
    size_t k = 0;
    for (const TileAddress& cell : shapeData->Squares()) {
        // Indexing is unchecked: the list was grown to GetCountNode, so Squares must not yield
        // more cells than that.
        Node& node = currentShape[k++]->GetNode();
        node.SetActive(true);
        // Offsets are taken from the shape's middle: with a pitch of 30, three columns stand at
        // -30, 0 and 30, and of two rows row 0 stands at 15 and row 1 at -15.
        node.SetLocalPosition({w * (static_cast<float>(cell.columnIndex) - (shapeData->columns - 1) / 2.0f),
                               h * ((shapeData->rows - 1) / 2.0f - static_cast<float>(cell.rowIndex)), 0});
    }
}

void BaseShapeEditor::RequestNewShape(const ShapeData* shapeData, const Sprite& sprite) {
    CreateShape(shapeData);
    currentSprite = sprite;
    // Hidden spares are painted too, so they match if a larger shape brings them back. After a
    // refused shape the squares already there still take the new picture.
    for (const Ref<ShapeSquare>& square : currentShape) square->SetSprite(sprite);
}

void BaseShapeEditor::OnPointerClick(PointerEvent& event) {
    if (!currentShapeData) return Log::Error("Why null?");
    LevelEditorManager::OnClickBaseShape(currentShapeData);
    Log::Info("Click {}", currentShapeData->name);
}

void ShapeColorLevelEditor::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("image", image);
}

void ShapeColorLevelEditor::CreatColor(const TileColor* color) {
    if (!color) return;
    tileColor = color;
    image->SetSprite(color->Tile);
}

void ShapeColorLevelEditor::OnPointerClick(PointerEvent& event) {
    // A swatch that never got a colour stays silent, so listeners are not called with null from
    // here.
    if (tileColor) LevelEditorManager::OnClickColor(tileColor);
}

} // namespace tevrinquass
