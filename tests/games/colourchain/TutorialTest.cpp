/*
 * Checks the tutorial from its YAML config to the box, hand, focus frame and markers it puts on
 * screen. StartTutorial opens the steps of a level in turn, and a tap, a press on the focused
 * button or a step's own timer moves on to the next. The Tutorials fixture joins a
 * TutorialManagerExt to a FakeGame, whose flags decide whether the idle hint may come and whose
 * lists record the line it draws. Many checks come in pairs, just before and just after the moment
 * something is due, so changing a duration means changing the waits around it.
 */
#include "app/shell/player/UserProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "games/colourchain/tutorial/FindCameraTutorial.h"
#include "games/colourchain/tutorial/TutorialConfig.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"
#include "games/colourchain/tutorial/TutorialWidgets.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordedTracking.h"

namespace ZMR {
namespace {

// A level in play on a board whose only chain of three or more is four reds in a column.
struct FakeGame : ITutorialGame {
    // Column 1 is all red. The outer columns alternate green and blue, so row 0 reads green, red,
    // green and row 1 blue, red, blue. No two neighbours there match, which leaves the red column
    // as the only chain.
    FakeGame() {
        board.Prepare(4, 3, {ChessColorEnum::RED, ChessColorEnum::BLUE}, {});
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                const bool red = c == 1;
                board.Add(r, c, ChessType::PAWN,
                          red           ? ChessColorEnum::RED
                          : (r + c) % 2 ? ChessColorEnum::BLUE
                                        : ChessColorEnum::GREEN);
            }
        }
    }
    // The tests can change the answers that come from fields. The fixed ones describe a board at
    // rest, so they cannot hold the hint back.
    bool IsIngame() const override { return ingame; }
    bool IsDragging() const override { return dragging; }
    bool IsDoingChessAnimation() const override { return false; }
    bool IsUsingBooster() const override { return booster; }
    bool IsColumnSpinning() const override { return false; }
    bool IsUpdatingBoard() const override { return false; }
    const Board& TutorialBoard() const override { return board; }
    std::vector<GameGoal> CurrentGoals() const override { return {}; }
    std::vector<ChessColorEnum> BoardColors() const override { return {ChessColorEnum::BLUE, ChessColorEnum::RED}; }
    // The id must belong to a piece on the board, since the result of Find is read directly. Cells
    // are two units apart: the piece at row 3, column 1 is at (2, 6, 0).
    Vec3 PieceWorldPosition(int id) const override {
        const Piece* piece = board.Find(id);
        return {static_cast<float>(piece->Col) * 2, static_cast<float>(piece->Row) * 2, 0};
    }
    // The line methods draw nothing and only record the calls. Stopping empties the path alone, so
    // the extended indices and the reset count can still be read afterwards.
    void StartTutorialLine(const std::vector<int>& path) override { line = path; }
    void ExtendTutorialLine(int index) override { extended.push_back(index); }
    void ResetTutorialLine() override { ++resets; }
    void StopTutorialLine() override { line.clear(); }

    Board board;
    bool ingame = true;
    bool dragging = false;
    bool booster = false;
    std::vector<int> line;
    std::vector<int> extended;
    int resets = 0;
};

// Gives each test its own game and manager. The game is a member here, while the tutorial code
// reaches it through a global pointer.
class Tutorials : public testing::Test {
protected:
    void SetUp() override {
        SetTutorialGame(&game);
        manager = Build("{name: Tutorial, ZMR.TutorialManagerExt: {instructionContainer: '@', handParent: '@'}}")
                      ->Get<TutorialManagerExt>();
    }
    // The pointer has to be taken back before the fixture, and the game inside it, is destroyed.
    void TearDown() override { SetTutorialGame(nullptr); }

    FakeGame game;
    Ref<TutorialManagerExt> manager;
};

TEST_F(Tutorials, TwentyCharactersTypeInASecondATapCompletesThemAndTheNextCloses) {
    // Three steps for level 9, with the box placed at the node that SetUp named Tutorial. Only
    // step 2 closes by itself, 2 s after it opens.
    AddContent("test/TutorialConfig.asset.yaml", R"(
class: ZMR.TutorialConfig
InstructionExt: games/colourchain/tutorial/instruction
HandPrefab: games/colourchain/tutorial/hand
TutorialList:
  - {id: 7, LevelNum: 9, SaveAfterShow: true, TutorialStepDatas: [
      {StepNum: 1, Instruction: {Dialogue: "Link three of a kind", ShowInstructionBox: true, InstructionBoxToTransformName: Tutorial}},
      {StepNum: 2, autoCloseStep: true, closeAfterSeconds: 2, Instruction: {Dialogue: "Wait", ShowInstructionBox: true, InstructionBoxToTransformName: Tutorial}},
      {StepNum: 3, Instruction: {Dialogue: "Last", ShowInstructionBox: true, InstructionBoxToTransformName: Tutorial}}]}
)");
    TutorialConfig::Reload();
    EXPECT_TRUE(CheckCanPlayTutorial(9));
    // Recording starts before the tutorial does, or the tutorial_begin event expected below would
    // be missed.
    zelto::tracking::RecordingVendor::Record();
    manager->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(9));
    RunFrames(1);
    const Ref<UITutorialInstructionExt> box = manager->Box();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Writing());
    RunSeconds(0.9f);
    EXPECT_TRUE(box->Writing());
    RunSeconds(0.2f);
    EXPECT_FALSE(box->Writing()) << "20 characters at 0.05 s each";

    manager->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(9));
    EXPECT_EQ(manager->CurrentStepIndex(), 0) << "a second start is refused";

    // Step 3 is reached early by a tap: step 2's own close, due later, must not close it.
    RunFrames(1);
    box->OnInstructionClicked();
    EXPECT_EQ(manager->CurrentStepIndex(), 1);
    // Half a second is enough for the four characters of "Wait", which take 0.2 s, and well short
    // of the step's own close at 2 s.
    RunSeconds(0.5f);
    box->OnInstructionClicked();
    EXPECT_EQ(manager->CurrentStepIndex(), 2) << "a finished text's tap closes the step";
    RunFrames(1);
    // Only one frame has passed since step 3 opened, so its text is still being typed.
    box->OnInstructionClicked();
    EXPECT_EQ(manager->CurrentStepIndex(), 2) << "a tap while typing only completes the text";
    EXPECT_EQ(box->Text()->VisibleCharacters(), Label::AllCharacters) << "the whole text shows at once";
    // About 1.5 s were left on step 2's timer when the tap closed it, so this wait goes past that
    // moment with step 3 open.
    RunSeconds(2.5f);
    EXPECT_EQ(manager->CurrentStepIndex(), 2);
    EXPECT_TRUE(manager->IsTutorialPlaying());
    ASSERT_TRUE(manager->Box());
    EXPECT_TRUE(manager->Box()->GetNode().IsActive()) << "the old shrink hides nothing";
    // Full scale shows that the shrink begun when an earlier step closed no longer acts on the box
    // now in use.
    EXPECT_EQ(manager->Box()->Container()->LocalScale().x, 1);

    // With the text complete, the next tap closes the last step instead of finishing the typing.
    manager->Box()->DisplayImmediately();
    // This reference is kept to follow the box after the tutorial ends; it turns false once the
    // box is destroyed.
    const Ref<UITutorialInstructionExt> last = manager->Box();
    manager->Box()->OnInstructionClicked();
    EXPECT_FALSE(manager->IsTutorialPlaying());
    EXPECT_FALSE(CheckCanPlayTutorial(9)) << "saved once shown";
    // Analytics hear the level's number as the tutorial, and each closed step's count as text, as from every game.
    std::vector<std::string> heard;
    // Each tutorial event becomes one string, its name followed by its step if it has one. A step
    // sent as a number becomes "(not text)" and so breaks the comparison below.
    for (const auto& event : zelto::tracking::RecordingVendor::events) {
        if (!event.name.starts_with("tutorial_")) continue;
        ASSERT_TRUE(event.contents.Find("tutorial_id")) << event.name;
        EXPECT_EQ(event.contents.Find("tutorial_id")->AsText(), "9") << event.name;
        const Value* step = event.contents.Find("step");
        heard.push_back(event.name + (!step ? "" : step->IsText() ? " " + step->AsText() : " (not text)"));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_begin", "tutorial_step 1", "tutorial_step 2",
                                               "tutorial_step 3", "tutorial_complete"}));
    // The last box shrinks away before it goes.
    RunSeconds(0.1f);
    // The box is partly shrunk after 0.1 s and destroyed by 0.3 s.
    ASSERT_TRUE(last);
    EXPECT_GT(last->Container()->LocalScale().x, 0.05f);
    EXPECT_LT(last->Container()->LocalScale().x, 0.95f);
    RunSeconds(0.2f);
    EXPECT_FALSE(last);
}

// The pace is a character a tick whatever the script: a translated text whose letters take two bytes each is done
// when it all shows, so the first tap after that closes the step instead of only completing it.
TEST(TutorialTyping, ATextTypesInItsCharactersTimeWhateverItsScript) {
    const Ref<UITutorialInstructionExt> box =
        Build("{use: games/colourchain/tutorial/instruction}")->Get<UITutorialInstructionExt>();
    ASSERT_TRUE(box);
    // Both texts have 20 characters, but the second has 14 two-byte letters and takes 34 bytes in
    // UTF-8. At a byte every 0.05 s it would need 1.7 s and still be typing at the second check.
    for (const std::string text : {"Link three of a kind", "Соедини три в ряд!!!"}) {
        box->DisplayInstruction(text, 40, true);
        ASSERT_EQ(box->Text()->CharacterCount(), 20) << text;
        RunSeconds(0.9f);
        EXPECT_TRUE(box->Writing()) << text;
        RunSeconds(0.2f);
        EXPECT_FALSE(box->Writing()) << text << ": 20 characters at 0.05 s each";
    }
}

TEST(TutorialPaths, EachPartIsFoundDepthFirstBelowTheLastAndInactiveChildrenCount) {
    const Ref<Node> root = Build(R"({name: PathRoot, children: [
        {name: A, children: [{name: B, children: [{name: Target, active: false}]}]},
        {name: Target},
        {name: C, children: [{name: Deep, children: [{name: Inner}]}]}]})");
    RunFrames(1);
    // Two nodes are called Target. The search goes down through A and B before it looks at A's
    // sibling, and takes the inactive one it finds there.
    const Ref<Node> deep = TutorialManagerExt::FindChildRecursive(*root, "Target");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Parent()->Name(), "B") << "pre-order: the first child's subtree comes before its sibling";
    // Spaces around a part are ignored, and a part may lie at any depth below the last: Inner is
    // found although Deep stands between it and C. The last path finds nothing because the search
    // goes on below C only, and both Targets are outside it.
    const std::vector<std::pair<std::string, std::string>> cases{{"PathRoot -> Inner", "Inner"},
                                                                 {" PathRoot->C ->  Inner ", "Inner"},
                                                                 {"PathRoot -> Missing", ""},
                                                                 {"  ", ""},
                                                                 {"->", ""},
                                                                 {"PathRoot -> C -> Target", ""}};
    for (const auto& [path, name] : cases) {
        const Ref<Node> found = TutorialManagerExt::FindFocusTransform(path);
        EXPECT_EQ(found ? std::string(found->Name()) : "", name) << path;
    }
}

TEST_F(Tutorials, AnIdleBoardShowsTheHandDrawingTheLongestChain) {
    manager->StartReplayTimer();
    // The hint is due after 3 s without play, so it is absent at 2.9 s and there at 3.1 s.
    RunSeconds(2.9f);
    EXPECT_FALSE(manager->IsHintActive());
    RunSeconds(0.2f);
    ASSERT_TRUE(manager->IsHintActive());
    EXPECT_EQ(game.line.size(), 4u);
    ASSERT_TRUE(manager->Hand());
    // One round: 0.25 s, then three steps of 0.5 s reaching pieces 1, 2 and 3.
    RunSeconds(1.7f);
    EXPECT_EQ(game.extended, (std::vector<int>{1, 2, 3}));
    RunSeconds(0.4f);
    EXPECT_EQ(game.resets, 2);

    // A press takes it away.
    manager->SetHintActive(false);
    manager->StopHandAndHintLine();
    EXPECT_FALSE(manager->Hand());
    EXPECT_TRUE(game.line.empty());
}

TEST_F(Tutorials, APopupOrABoosterHoldsTheCountWhichStartsAgainFromNothing) {
    manager->StartReplayTimer();
    RunSeconds(2.0f);
    game.booster = true;
    // Two seconds were counted before the booster, so a count that ran on would give a hint during
    // this wait.
    RunSeconds(5.0f);
    EXPECT_FALSE(manager->IsHintActive());
    game.booster = false;
    // Had the count only been paused at 2 s, the hint would have come after one more second.
    // Starting from 0, it needs 3 s, which the 2.5 s here and the 0.7 s below exceed together.
    RunSeconds(2.5f);
    EXPECT_FALSE(manager->IsHintActive()) << "the count began again at 0";
    RunSeconds(0.7f);
    EXPECT_TRUE(manager->IsHintActive());

    // Drawing a chain ends the count without a hint; a board with no chain of three gives a hint without a line.
    manager->SetHintActive(false);
    manager->StopHandAndHintLine();
    manager->StartReplayTimer();
    game.dragging = true;
    // Four seconds would be enough for the hint if dragging did not end the count.
    RunSeconds(4);
    EXPECT_FALSE(manager->IsHintActive());
}

TEST(TutorialFocus, ItShrinksFromTheCanvasOntoItsTargetAndItsPadding) {
    const Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  - {name: Target, size: [200, 100], at: [100, -300], HitArea: {}, Button: {}}
  - {name: Plain, size: [80, 80], at: [-200, 0]}
  - {name: Focus, use: games/colourchain/tutorial/focus}
)");
    RunFrames(1);
    const Ref<UITutorialFocusExt> focus = canvas->FindChild("Focus")->Get<UITutorialFocusExt>();
    std::vector<std::string> reached;
    // Collects the names of the targets reached, in order, so the test can tell when a focus is
    // complete and on which node.
    focus->OnZoomInCompleted = [&](const Ref<Node>& target) { reached.push_back(target->Name()); };
    const Ref<Node> target = canvas->FindChild("Target");
    // The switch has to be set before the focus starts, since FocusToPosition gives the frame its
    // starting size at once.
    focus->zoomIn = true;
    focus->FocusToPosition(target);
    EXPECT_EQ(focus->GetNode().Size(), canvas->Size()) << "the zoom starts from the whole canvas";
    // The zoom is still running at 0.45 s and has finished by 0.55 s.
    RunSeconds(0.45f);
    EXPECT_TRUE(reached.empty());
    RunSeconds(0.1f);
    // The default padding adds 20 to each side length: 200 by 100 becomes 220 by 120.
    EXPECT_NEAR(focus->GetNode().Size().x, 220, 0.01f) << "the target and the default padding";
    EXPECT_NEAR(focus->GetNode().Size().y, 120, 0.01f);
    EXPECT_EQ(reached, std::vector<std::string>{"Target"});
    EXPECT_NEAR(focus->GetNode().Position().x, target->Position().x, 0.01f);

    // Without the zoom it snaps, with the step's own padding.
    TutorialStepData step;
    step.Instruction.overridePadding = true;
    step.Instruction.zoomPadding = {10, 40};
    // The step also brings its own zoom setting, which replaces the true set above; that is why
    // the next focus snaps.
    focus->SetFocusProperties(step);
    focus->FocusToPosition(canvas->FindChild("Plain"));
    // The step's padding is added per axis: 80 + 10 = 90 and 80 + 40 = 120. No time runs between
    // the call and these checks, so the completion callback has come within the call too.
    EXPECT_NEAR(focus->GetNode().Size().x, 90, 0.01f);
    EXPECT_NEAR(focus->GetNode().Size().y, 120, 0.01f);
    EXPECT_EQ(reached.back(), "Plain");

    // A target on another canvas: its offset only for a player who is no VIP, the zoom from that canvas's size.
    const Ref<Node> other = Build("{Canvas: {}, children: [{name: Far, size: [60, 60], at: [50, 50]}]}");
    RunFrames(1);
    step.Instruction.overridePosOffset = true;
    step.Instruction.zoomPosOffset = {30, 0};
    step.Instruction.zoomInAnimation = true;
    focus->SetFocusProperties(step);
    // The VIP value belongs to the player's shared properties, so it is kept here and put back
    // after the loop.
    const int vip = UserProperty::Vip();
    for (const int asVip : {0, 1}) {
        UserProperty::Vip.Set(asVip);
        // The position is final at once while the size still starts from the other canvas. Without
        // VIP the frame is 30 to the right of the target, with VIP exactly on it.
        focus->FocusToTarget(other->FindChild("Far"), other);
        EXPECT_EQ(focus->GetNode().Size(), other->Size());
        EXPECT_NEAR(focus->GetNode().Position().x - other->FindChild("Far")->Position().x, asVip ? 0 : 30, 0.01f);
    }
    UserProperty::Vip.Set(vip);
}

TEST_F(Tutorials, AFocusedButtonsPressClosesTheStepAndAPlainTargetsDoesNot) {
    // Step 1 points the hand at a node with a button and step 2 frames one without, so only the
    // first can be closed by pressing its target.
    AddContent("test/TutorialConfig.asset.yaml", R"(
class: ZMR.TutorialConfig
InstructionExt: games/colourchain/tutorial/instruction
HandPrefab: games/colourchain/tutorial/hand
TutorialList:
  - {id: 3, LevelNum: 4, TutorialStepDatas: [
      {StepNum: 1, overlayRaycastTarget: false, Instruction: {ShowHandFocus: true, HandToFocusTransformName: "Guide -> Press"}},
      {StepNum: 2, Instruction: {ShowFocus: true, HandToFocusTransformName: "Guide -> Plain"}}]}
)");
    TutorialConfig::Reload();
    // This scene has a manager of its own with a focus frame, which the fixture's manager was not
    // given. The fixture still supplies the game.
    const Ref<Node> root = Build(R"(
name: Guide
Canvas: {}
ZMR.TutorialManagerExt: {instructionContainer: '@', handParent: '@', focus: '@Focus'}
children:
  - {name: Press, size: [150, 150], HitArea: {}, Button: {}}
  - {name: Plain, size: [150, 150]}
  - {name: Focus, use: games/colourchain/tutorial/focus}
)");
    const Ref<TutorialManagerExt> tutorials = root->Get<TutorialManagerExt>();
    tutorials->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(4));
    RunFrames(2);
    ASSERT_TRUE(tutorials->Focus());
    EXPECT_TRUE(tutorials->Focus()->GetNode().IsActiveSelf());
    EXPECT_TRUE(tutorials->Hand()) << "a tapping hand with the frame";
    ASSERT_TRUE(tutorials->CurrentTargetButton());
    EXPECT_FALSE(tutorials->Box()->GetNode().IsActiveSelf()) << "no box to take a tap: only the button goes on";
    // Calls the button's handler directly, so the test does not depend on a touch getting through
    // the focus frame.
    root->FindChild("Press")->Get<Button>()->onClick();
    EXPECT_EQ(tutorials->CurrentStepIndex(), 1);
    RunFrames(2);
    EXPECT_FALSE(tutorials->CurrentTargetButton()) << "a target without a button closes nothing";
    EXPECT_FALSE(tutorials->Hand());
    // Step 2 is open now. If the handler from step 1 still acted, this press would close step 2
    // and move the index on.
    root->FindChild("Press")->Get<Button>()->onClick();
    EXPECT_EQ(tutorials->CurrentStepIndex(), 1) << "the old button's press no longer closes a step";
}

TEST_F(Tutorials, AStepWithoutABoxMarksItsTargetWhichLeavesTheListWhenDestroyed) {
    // The only step has number 2, so its number and its place in the list differ, and the marker
    // checked below has to carry the number.
    AddContent("test/TutorialConfig.asset.yaml", R"(
class: ZMR.TutorialConfig
InstructionExt: games/colourchain/tutorial/instruction
HandPrefab: games/colourchain/tutorial/hand
TutorialList:
  - {id: 5, LevelNum: 6, TutorialStepDatas: [
      {StepNum: 2, Instruction: {InstructionBoxToTransformName: "Shelf -> Target"}}]}
)");
    TutorialConfig::Reload();
    const Ref<Node> shelf = Build(
        "{name: Shelf, Canvas: {}, children: [{name: Target, children: [{name: Knob, HitArea: {}, Button: {}}]}]}");
    manager->StartTutorial(TutorialConfig::Ins()->GetTutorialLevelData(6));
    RunFrames(2);
    ASSERT_EQ(manager->StepFocuses().size(), 1u);
    const Ref<UITutorialStepFocusExt> marker = manager->StepFocuses().front();
    // The marker is attached to the target node itself and not to a child or a copy, so it goes
    // when the target is destroyed.
    EXPECT_EQ(&marker->GetNode(), shelf->FindChild("Target").Get());
    EXPECT_EQ(marker->tutorialStepId.tutorialId, 5);
    EXPECT_EQ(marker->tutorialStepId.stepNum, 2);
    EXPECT_EQ(marker->button.Get(), shelf->FindDescendant("Knob")->Get<Button>().Get()) << "the first button below it";
    EXPECT_FALSE(manager->Box()->Container()->IsActiveSelf()) << "the empty box";
    EXPECT_TRUE(manager->Box()->ClickEnabled()) << "its overlay catches touches and a tap closes the step";
    shelf->FindChild("Target")->Destroy();
    // The list is read a frame after the destruction, when the dead marker must be out of it.
    RunFrames(1);
    EXPECT_TRUE(manager->StepFocuses().empty());
    // A step id converts from and to one integer, and from 4 it also works out the tutorial it
    // belongs to, which is 1.
    EXPECT_EQ(static_cast<int>(TutorialStepExtId(4)), 4);
    EXPECT_EQ(TutorialStepExtId(4).tutorialId, 1);
}

TEST(TutorialArrow, ItTurnsTowardsItsImageByItsDirection) {
    struct Case {
        Vec2 image;
        ArrowDirection direction;
        float degrees;
    };
    // The cases fit the angle of the image's offset plus a turn for the direction: 0 for Down, -90
    // for Right, 180 for Up and 90 for Left. An image at (0, 50) lies at 90 degrees, so Up gives
    // 270. The sum is not wrapped to -90, and an offset of zero counts as angle 0.
    for (const Case& c : std::vector<Case>{{{50, 0}, ArrowDirection::Down, 0},
                                           {{50, 0}, ArrowDirection::Right, -90},
                                           {{0, 50}, ArrowDirection::Up, 270},
                                           {{-50, 0}, ArrowDirection::Left, 270},
                                           {{0, 0}, ArrowDirection::Left, 90}}) {
        EXPECT_NEAR(ArrowAngle(c.image, c.direction), c.degrees, 0.01f) << c.image.x << "," << c.image.y;
    }
}

TEST(FindCameraTutorial, BindsTheCanvasToTheEnabledCameraOfThatNameAndElseLeavesAnOverlay) {
    // Two cameras share the name Board and the inactive one comes first, so a search by name alone
    // would bind the wrong one.
    const Ref<Node> cameras = Build(R"({children: [
        {name: Board, active: false, Camera: {}},
        {name: Board, Camera: {}},
        {name: Interface, Camera: {}}]})");
    const Ref<Node> canvasNode =
        Build("{Canvas: {sortingLayer: UI}, ZMR.FindCameraTutorial: {worldCameraName: Board, uiCameraName: Lens}}");
    RunFrames(1);
    const Ref<FindCameraTutorial> finder = canvasNode->Get<FindCameraTutorial>();
    const Ref<Canvas> canvas = canvasNode->Get<Canvas>();
    finder->SetCanvasCamera(true);
    ASSERT_TRUE(canvas->WorldCamera());
    EXPECT_EQ(canvas->WorldCamera().Get(), cameras->Children()[1]->Get<Camera>().Get()) << "the inactive one is passed";
    // A camera is already bound here, so the failed search has to remove it and not merely leave
    // the canvas as it was.
    finder->SetCanvasCamera(false);
    EXPECT_FALSE(canvas->WorldCamera()) << "no camera is named Lens";
    EXPECT_EQ(canvas->RenderMode(), Canvas::Mode::Overlay);
    // Nothing is checked after this call; the test asks only that a refresh returns when no camera
    // is bound.
    finder->RefreshCanvasCamera();
}

} // namespace
} // namespace ZMR
