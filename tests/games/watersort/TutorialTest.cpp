// The step tutorial: its hand's gestures, its dialog's typing and continues, and the steps it reports.
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "games/watersort/tutorial/StepTutorial.h"
#include "games/watersort/tutorial/UITutorialHand.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordedTracking.h"

namespace CoreKavo {
namespace {

using zelto::tracking::RecordingVendor;

// The scene's hand: taps loop, a drag presses, the clip calls for the move, and the move's end lifts the finger.
constexpr const char* HandLayout = R"(
name: Hand
active: false
CoreKavo.UITutorialHand: {animator: "@Gesture", anchorOffset: [10, 0]}
children:
  - name: Gesture
    Animator:
      start: rest
      unscaled: true
      states:
        rest: {tracks: {scale: {0: 1}}}
        tap: {loop: true, tracks: {scale: {0: 1.1, 0.5: 0.9}}}
        press: {tracks: {scale: {0: 1.15, 0.3: 0.9}}, events: {0.3: UITutorialHand.OnDragStart}}
        lift: {next: rest, tracks: {scale: {0: 1.15, 0.3: 1.15}}}
      transitions:
        - {from: rest, to: press, when: Drag}
        - {from: tap, to: press, when: Drag}
        - {from: press, to: lift, when: DragEnd}
        - {from: rest, to: tap, when: DragEnd}
        - {from: tap, to: tap, when: DragEnd}
        - {from: rest, to: tap, when: Touch}
)";

struct PausedGame : testing::Test {
    PausedGame() { Time::SetScale(0); }
    ~PausedGame() override { Time::SetScale(1); }
};

using WaterSortTutorialHand = PausedGame;

TEST_F(WaterSortTutorialHand, ADragLoopsOnUnscaledTimeAndATapEndsIt) {
    const Ref<Node> root = Build(HandLayout);
    UITutorialHand& hand = *root->Get<UITutorialHand>();
    Animator& gesture = *root->FindChild("Gesture")->Get<Animator>();

    hand.PlayDrag({0, 0}, {300, 0}, 0.5f);
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_TRUE(gesture.GetBool("Drag"));
    EXPECT_FALSE(gesture.GetBool("Touch"));
    EXPECT_EQ(root->AnchoredPosition(), Vec2(10, 0));

    // With the game paused the finger presses, moves, lifts and comes back, again and again.
    for (int drag = 0; drag < 2; ++drag) {
        RunUntil([&] { return hand.OnStartDrag(); }, 2);
        RunUntil([&] { return root->AnchoredPosition().x > 150; }, 2);
        RunUntil([&] { return !hand.OnStartDrag(); }, 2);
        EXPECT_EQ(root->AnchoredPosition(), Vec2(10, 0));
    }
    // A second call while the finger moves does not start another move.
    RunUntil([&] { return hand.OnStartDrag(); }, 2);
    RunSeconds(0.25f);
    const float midway = root->AnchoredPosition().x;
    hand.OnDragStart();
    RunFrames(1);
    EXPECT_GE(root->AnchoredPosition().x, midway);

    // A tap in the middle of a drag drops the drag at once and lifts the finger.
    hand.Show(Vec2(50, 60));
    EXPECT_FALSE(hand.OnStartDrag());
    EXPECT_FALSE(gesture.GetBool("Drag"));
    EXPECT_TRUE(gesture.GetBool("Touch"));
    EXPECT_EQ(gesture.CurrentState(), "lift");
    EXPECT_EQ(root->AnchoredPosition(), Vec2(60, 60));
    RunSeconds(1);
    EXPECT_EQ(gesture.CurrentState(), "tap");
    EXPECT_EQ(root->AnchoredPosition(), Vec2(60, 60)) << "the stopped move does not come back";

    // The tap's own end trigger is used up, so the next drag presses and moves at once.
    hand.PlayDrag({0, 0}, {300, 0}, 0.5f);
    RunUntil([&] { return hand.OnStartDrag(); }, 0.5f);

    hand.Hide();
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_FALSE(hand.OnStartDrag());
    EXPECT_FALSE(gesture.GetBool("Drag"));
    EXPECT_FALSE(gesture.GetBool("Touch"));
    root->Destroy();
}

struct WaterSortStepTutorial : PausedGame {
    WaterSortStepTutorial() {
        RecordingVendor::Record();
        AddContent("test/watersort/step.yaml", R"(
size: [400, 200]
HitArea: {}
UITutorialDialogExt: {header: "@Title", content: "@Content", tmpTitle: "@Title", tmpContent: "@Content",
                      AutoContinue: true}
CoreKavo.UITutorialAction: {dialog: "@"}
children:
  - {name: Title, use: kit/text}
  - {name: Content, use: kit/text}
)");
        AddContent("framework/ui/TutorialAsset.asset.yaml", R"(
class: zelto.TutorialAsset
tutorials:
  - {id: 90, name: Pour, trackingId: tut_pour}
steps:
  - {id: 91, tutorialId: 90, dialogTitle: Pour, dialogContent: Tap a tube., customDialog: test/watersort/step}
  - {id: 92, tutorialId: 90, dialogTitle: Again, dialogContent: Tap another., customDialog: test/watersort/step}
  - {id: 93, tutorialId: 90, dialogTitle: Done, dialogContent: Well done., customDialog: test/watersort/step}
)");
        root = Build(R"(
CoreKavo.TutorialManager: {container: "@Container", tutorialNode: "@Container/Dialogs", hand: "@Container/Hand"}
CoreKavo.TutorialController: {}
children:
  - name: Container
    children:
      - {name: Dialogs}
      - name: Hand
        CoreKavo.UITutorialHand: {animator: "@Gesture"}
        children: [{name: Gesture, Animator: {states: {rest: {}}}}]
)");
        RunFrames(2);
    }
    ~WaterSortStepTutorial() override { root->Destroy(); }

    static std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& event : RecordingVendor::events) {
            if (event.name == "tutorial_step") steps.push_back(event.contents.GetOr("step").AsText());
            if (event.name == "tutorial_complete") steps.push_back("complete");
        }
        return steps;
    }
    static void Tap(UITutorialDialogExt& dialog) {
        PointerEvent event;
        dialog.OnPointerDown(event);
    }

    Ref<Node> root;
};

TEST_F(WaterSortStepTutorial, ATapWaitsForTheTextAndTheAutoContinueGoesOnOnceASecondLater) {
    TutorialManager& manager = *TutorialManager::Ins();
    std::vector<int> reported;
    TutorialController::Ins()->onNextStep.Add(App, [&](int step) { reported.push_back(step); });
    TutorialController::Ins()->StartTutorial(90);
    ASSERT_TRUE(manager.IsPlaying());
    ASSERT_TRUE(manager.CurDialog());
    EXPECT_FALSE(root->FindChild("Container/Hand")->IsActiveSelf()) << "each step starts with the hand hidden";

    // While the text types a tap does nothing; the typing runs with the game paused, and a restarted typing is
    // the only one: the text is done only once it has typed it all.
    Tap(*manager.CurDialog());
    EXPECT_EQ(manager.StepCount(), 0);
    const Ref<Label> content = manager.CurDialog()->GetNode().FindChild("Content")->Get<Label>();
    RunUntil([&] { return content->Text().size() >= 3; }, 1);
    manager.CurDialog()->ShowText();
    RunUntil([&] { return manager.CurDialog()->ShowTextDone(); }, 2);
    EXPECT_EQ(content->Text(), "Tap a tube.");
    EXPECT_EQ(manager.CurDialog()->GetNode().FindChild("Title")->Get<Label>()->Text(), "Pour");

    // A tap once it is all there goes on once, and the first dialog's timer goes with it.
    Tap(*manager.CurDialog());
    EXPECT_EQ(manager.StepCount(), 1);
    RunUntil([&] { return manager.CurDialog()->ShowTextDone(); }, 2);
    RunSeconds(0.9f);
    EXPECT_EQ(manager.StepCount(), 1);

    // Left alone, a dialog with -1 goes on 1 s after its text.
    RunSeconds(0.2f);
    EXPECT_EQ(manager.StepCount(), 2);
    RunUntil([&] { return !manager.IsPlaying(); }, 3);

    EXPECT_EQ(Steps(), (std::vector<std::string>{"0", "1", "2", "complete"}));
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(root->FindChild("Container")->IsActiveSelf());
    EXPECT_EQ(root->FindChild("Container/Dialogs")->Children().size(), 0u) << "each step's dialog is gone";
}

} // namespace
} // namespace CoreKavo
