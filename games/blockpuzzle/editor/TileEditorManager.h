// The workbench "BlockEditor": the designer's board. Pick a shape from the palette (or a gem) and a colour from the
// swatches, and drag the hand shape onto the board; a right click empties a cell. The board is built by the game
// board's own builder and tiles; what it holds lives in an `EditorBoard`.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/blockpuzzle/board/BoardBuilder.h"
#include "games/blockpuzzle/editor/EditorBoard.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"
#include "games/blockpuzzle/editor/ShapeLevelEditor.h"

inline namespace engine {
class Label;
class TextField;
} // namespace engine

namespace tevrinquass {

class BoardManager;

class TileEditorManager : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;
    static Ref<TileEditorManager> Ins() { return instance; }

    // The hand shape takes a palette shape, or a one-square shape with a gem, and is held; a colour is taken only
    // while a shape is held, and kept for every later pick.
    void SpawnShape(const ShapeData* shape);
    void SpawnShapeItemGoal(GoalItemType gem);
    void TrySetColor(int colorIndex);
    // Every frame while a shape is held: the cells it would take, in its colour or gems, while it fits.
    void CheckHover();
    // At drag end: the held shape drops on the last hover's verdict; refused, it stays held where it was released.
    void OnPlaceOnGrid();
    // The palette's shapes in order, the one-square shape first.
    const ShapeData* PaletteShape(size_t index) const { return index < palette.size() ? palette[index] : nullptr; }
    void ResetBoard();
    void NewBoard();
    // The designed board played as an Adventure level with the panel's target, on the play view's game board; the
    // editor board stays as it is. Without a whole number for the target score nothing is played.
    void PlayTest();
    void BackToEditor();
    // Level files are the level tool's work: the button only says so.
    void LoadLevel();
    // Opens or closes the list of target types; a choice closes it and shows the inputs that the type uses.
    void OnClickTargetType();
    void OnClickTargetScore() { SetTargetType(TargetType::Score); }
    void OnClickTargetGoalItem() { SetTargetType(TargetType::GoalIem); }
    void OnClickTargetBoth() { SetTargetType(TargetType::Both); }
    void SetTargetType(TargetType type);
    TargetType CurrentTargetType() const { return static_cast<TargetType>(target.TargetType); }
    // The gem buttons raise the hub's gem click, which hands the board a one-square shape with the gem.
    void OnGemBlue() { OnClickGoalItemShape(GoalItemType::GemBlue); }
    void OnGemGreen() { OnClickGoalItemShape(GoalItemType::GemGreen); }
    void OnGemPink() { OnClickGoalItemShape(GoalItemType::GemPink); }
    void OnGemRed() { OnClickGoalItemShape(GoalItemType::GemRed); }
    void OnGemYellow() { OnClickGoalItemShape(GoalItemType::GemYellow); }
    static void OnClickGoalItemShape(GoalItemType gem);
    // Generating levels is the level tool's work, not the workbench's: it only says so.
    void GenerateLevel();
    // The goal inputs' counts, one entry per gem input in panel order, zeros too.
    std::vector<GoalItemEntry> GoalCounts() const;

    const EditorBoard& Model() const { return model; }

    // A right click empties the cell; the others are only logged.
    void OnPointerClick(PointerEvent& event) override;
    bool HearsAllMouseButtons() const override { return true; }

    Ref<Node> shapeStorage;
    Ref<ShapeLevelEditor> shapeLevelEditor;
    Ref<Node> colorStorage;
    Ref<Label> statusText;
    Ref<TextField> levelInputField;
    Ref<TextField> targetScoreInput;
    Ref<Label> targetTypeText;
    Ref<Node> listTargetTypeObject;
    // The play view and the game board inside it.
    Ref<Node> playView;
    Ref<BoardManager> tileManager;
    // Shown by target type: the score input, the gem counts, the gem buttons.
    Ref<Node> scoreObject;
    Ref<Node> goalItemTargetObject;
    Ref<Node> goalItemTileObject;
    std::vector<Ref<TargetItemLvEditor>> targetItemLvEditors;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override { CheckHover(); }
    void Render();
    void BuildPalettes();
    void Status(std::string text);
    void ShowTarget();
    void ClearHover();
    const TileColor* Colour(int index) const;
    int IndexOf(const TileColor* colour) const;

    BoardContext context;
    Ref<BoardBuilder> builder;
    EditorBoard model;
    // The colour chosen last; none at first.
    int tileColor = -1;
    HeldSquares lastHover;
    TargetData target;
    std::shared_ptr<ShapeData> oneSquare;
    std::vector<const ShapeData*> palette;
    bool isOpenTargetTypeObject = false;
    static inline Ref<TileEditorManager> instance;
};

// A palette entry: a click hands its shape to the hand shape.
class BaseShapeEditor : public Component, public PressHandler {
public:
    // Draws the shape in the entry, reusing its squares; a missing shape or one without a set cell logs "data
    // error" and leaves the entry as it was.
    void CreateShape(const ShapeData* shapeData);
    void RequestNewShape(const ShapeData* shapeData) { CreateShape(shapeData); }
    // The same, every square showing the picture.
    void RequestNewShape(const ShapeData* shapeData, const Sprite& sprite);
    void OnPointerClick(PointerEvent& event) override;
    int GetNumberOfSquare() const { return currentShapeData ? currentShapeData->GetCountNode() : -1; }
    const Sprite& CurrentSprite() const { return currentSprite; }

    const ShapeData* currentShapeData = nullptr;

private:
    std::vector<Ref<Node>> currentShape;
    Sprite currentSprite;
};

// A colour swatch: a click offers its colour to the held shape.
class ShapeColorLevelEditor : public Component, public PressHandler {
public:
    // The swatch stands for the palette's colour at that index and shows its tile; a missing colour changes nothing.
    void CreatColor(const TileColor* tileColor, int index);
    void OnPointerClick(PointerEvent& event) override;

    int colorIndex = -1;
};

} // namespace tevrinquass
