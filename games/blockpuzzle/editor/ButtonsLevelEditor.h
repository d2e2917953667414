// The level editor's tools panel: reset and new board, the level's target (its type, score and gem counts), the gem
// buttons and the play test, which plays the design as an Adventure level on the play view's game board.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/LevelData.h"
#include "games/blockpuzzle/editor/LevelEditorManager.h"

inline namespace engine {
class Button;
class Label;
class TextField;
} // namespace engine

namespace tevrinquass {

class BoardManager;
class TileEditorManager;

class ButtonsLevelEditor : public Component {
public:
    void Describe(Fields& f) override;
    static Ref<ButtonsLevelEditor> Ins() { return instance; }

    // Generating and loading levels are the level tool's work: the buttons only say so.
    void GenerateLevel();
    void LoadLevel();
    void ResetBoard();
    void NewBoard();
    // The designed board played as an Adventure level with the panel's target, on the play view's game board; the
    // editor board stays as it is. Without a whole number for the target score nothing is played.
    void PlayTest();
    void BackToEditor();
    // Opens or closes the list of target types; a choice closes it and shows the inputs that the type uses.
    void OnClickTargetType();
    void OnClickTargetScore() { SetTargetType(TargetType::Score); }
    void OnClickTargetGoalItem() { SetTargetType(TargetType::GoalIem); }
    void OnClickTargetBoth() { SetTargetType(TargetType::Both); }
    TargetType CurrentTargetType() const { return targetType; }
    // The gem buttons raise the hub's gem click: the hand shape becomes one square with the gem.
    static void OnClickGoalItemShape(GoalItemType gem);
    void OnGemBlue() { OnClickGoalItemShape(GoalItemType::GemBlue); }
    void OnGemGreen() { OnClickGoalItemShape(GoalItemType::GemGreen); }
    void OnGemPink() { OnClickGoalItemShape(GoalItemType::GemPink); }
    void OnGemRed() { OnClickGoalItemShape(GoalItemType::GemRed); }
    void OnGemYellow() { OnClickGoalItemShape(GoalItemType::GemYellow); }
    // The goal inputs' counts, one entry per gem input in panel order, zeros too.
    std::vector<GoalItemEntry> GoalCounts() const;

    // The fifteen buttons, each bound to its operation when the panel starts.
    Ref<Button> genBtn;
    Ref<Button> loadBtn;
    Ref<Button> resetBtn;
    Ref<Button> newBoardBtn;
    Ref<Button> playTestBtn;
    Ref<Button> backToEditorBtn;
    Ref<Button> targetTypeBtn;
    Ref<Button> targetScoreTypeBtn;
    Ref<Button> targetGoalItemTypeBtn;
    Ref<Button> targetBothTypeBtn;
    Ref<Button> gemBlueBtn;
    Ref<Button> gemGreenBtn;
    Ref<Button> gemPinkBtn;
    Ref<Button> gemRedBtn;
    Ref<Button> gemYellowBtn;
    Ref<TextField> levelInputField;
    Ref<TextField> targetScoreInput;
    Ref<Label> targetTypeText;
    Ref<Node> listTargetTypeObject;
    // Shown by target type: the score input, the gem counts, the gem buttons.
    Ref<Node> scoreObject;
    Ref<Node> goalItemTargetObject;
    Ref<Node> goalItemTileObject;
    std::vector<Ref<TargetItemLvEditor>> targetItemLvEditors;
    Ref<TileEditorManager> tileEditorManager;
    // The play view and the game board inside it.
    Ref<Node> playView;
    Ref<BoardManager> tileManager;

private:
    void OnStart() override;
    void OnDestroy() override;
    void SetTargetType(TargetType type);
    void Status(std::string text) const;

    int level = 0;
    int targetScore = 0;
    TargetType targetType = TargetType::Score;
    bool isOpenTargetTypeObject = false;
    static inline Ref<ButtonsLevelEditor> instance;
};

} // namespace tevrinquass
