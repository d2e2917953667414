// The workbench "BlockEditor": the designer's board. Pick a shape from the palette (or a gem), a colour from the
// swatches, and tap the cell where the shape's top-left square goes; a right click empties a cell. The board is built
// by the game board's own builder and tiles; what it holds lives in an `EditorBoard`.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/blockpuzzle/board/BoardBuilder.h"
#include "games/blockpuzzle/editor/EditorBoard.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"

inline namespace engine {
class Label;
class TextField;
} // namespace engine

namespace tevrinquass {

class BoardManager;

class TileEditorManager : public Component, public PressHandler, public HoverHandler {
public:
    void Describe(Fields& f) override;
    static Ref<TileEditorManager> Ins() { return instance; }

    // The hand shape: a palette shape, or a one-square shape with a gem.
    void PickShape(const ShapeData* shape);
    void PickGem(GoalItemType gem);
    void PickColor(int colorIndex);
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

    void OnPointerClick(PointerEvent& event) override;
    bool HearsAllMouseButtons() const override { return true; }
    // Under the mouse, the cells the held shape would take, in its colour or gem, while it fits there.
    void OnPointerEnter(PointerEvent& event) override;

    Ref<Node> shapeStorage;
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
    void Render();
    void BuildPalettes();
    void Status(std::string text);
    void ShowTarget();
    HeldSquares HeldAt(int row, int column) const;
    void ClearHover();
    static int PaletteSize();

    BoardContext context;
    Ref<BoardBuilder> builder;
    EditorBoard model;
    const ShapeData* held = nullptr;
    GoalItemType heldGem = GoalItemType::None;
    int colorIndex = 0;
    TargetData target;
    std::shared_ptr<ShapeData> oneSquare;
    bool isOpenTargetTypeObject = false;
    static inline Ref<TileEditorManager> instance;
};

// A palette entry or a swatch: a tap hands its shape or colour to the editor.
class ShapeLevelEditor : public Component, public PressHandler {
public:
    void OnPointerClick(PointerEvent& event) override;

    const ShapeData* shape = nullptr;
    int colorIndex = -1;
};

} // namespace tevrinquass
