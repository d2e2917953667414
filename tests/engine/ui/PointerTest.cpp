/*
 * Posts finger, mouse and window input and checks, as a string of words, which handlers hear of it
 * and in what order. A witness component adds a word for a callback, and Take hands the string
 * over and empties it, so a check covers what happened since the one before. Steps within a test
 * therefore build on each other, and a hover left open by one check carries into the next.
 * UiFixture supplies the screen positions and runs the frames that deliver the input.
 */
#include "engine/render/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/Pointers.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using PointerTest = UiFixture;

struct Witness : Component, PressHandler, HoverHandler {
    void OnPointerDown(PointerEvent&) override { heard += "down "; }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnPointerClick(PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(PointerEvent&) override { heard += "exit "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

} // namespace

TEST_F(PointerTest, EventsBubbleAndAReleaseElsewhereIsNoClick) {
    // The witness sits on the parent while the HitArea belongs to its child, so whatever it hears
    // has bubbled up.
    const Ref<Witness> parent = Show("children: [{size: [200, 200], HitArea: {}}]")->Add<Witness>();
    Tap(middle);
    // The exit comes in a frame after those that deliver the lift. Without this call the string
    // would end at "click".
    RunFrames();
    EXPECT_EQ(parent->Take(), "enter down up click exit ");

    // The square reaches 100 pixels from its centre and Drag moves 30 a step, so the finger leaves
    // it on the fourth step, at 120. The up still goes to the handler that took the press.
    Drag(middle, {300, 0});
    Finger(FingerAction::Up, middle + Vec2(300, 0));
    EXPECT_EQ(parent->Take(), "enter down exit up ");

    Finger(FingerAction::Down, middle);
    Finger(FingerAction::Cancel, middle);
    EXPECT_EQ(parent->Take(), "enter down up ");

    // No frames have run since those that delivered the cancel, so the exit is still due. The new
    // press arrives before it and is heard without a second enter.
    Finger(FingerAction::Down, middle);
    Input::Post(WindowInput::Minimised);
    Input::BeginFrame();
    RunFrames();
    EXPECT_EQ(parent->Take(), "down up exit ");
}

TEST_F(PointerTest, UiBlocksTheWorldUntilItsGroupLetsThePointerThrough) {
    Build("{at: [0, 0, -10], Camera: {}}");
    const Ref<Witness> box = Build("BoxCollider: {}")->Add<Witness>();
    const Ref<Node> cover = Show("{size: [200, 200], HitArea: {}, CanvasGroup: {}}");
    Tap(middle);
    EXPECT_TRUE(Pointers::IsOverUi());
    EXPECT_EQ(box->Take(), "");

    cover->Get<CanvasGroup>()->blocksRaycasts = false;
    RunFrames();
    Tap(middle);
    EXPECT_FALSE(Pointers::IsOverUi());
    // The exit is not heard yet, since no frames follow those of the lift.
    EXPECT_EQ(box->Take(), "enter down up click ");
}

TEST_F(PointerTest, ANodeDestroyedUnderTheFingerIsForgotten) {
    const Ref<Node> node = Show("{size: [200, 200], Button: {}}");
    Finger(FingerAction::Down, middle);
    // The press outlives its node, so the later lift has nobody left to tell.
    node->Destroy();
    RunSeconds(1);
    Finger(FingerAction::Up, middle);
    EXPECT_FALSE(HitTest::At(middle));
}

namespace {

// Hears which button did what.
struct ButtonWitness : Component, PressHandler {
    bool HearsAllMouseButtons() const override { return true; }
    void OnPointerDown(PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(PointerEvent& event) override { Note("click", event); }
    void Note(std::string_view what, const PointerEvent& event) {
        // Indexed by the value of the button, so MouseButton must count left, right, middle from
        // 0.
        constexpr std::string_view Names[] = {"left", "right", "middle"};
        heard += fmt::format("{} {} ", Names[static_cast<int>(event.button)], what);
    }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

void Button(MouseButton button, bool down, Vec2 at) {
    Input::Post(MouseButtonInput{button, down, at});
    RunFrames();
}

} // namespace

TEST_F(PointerTest, TheRightAndMiddleButtonsReachOnlyTheHandlersThatHearThem) {
    const Ref<Node> square = Show("children: [{name: Square, size: [200, 200], HitArea: {}}]");
    const Ref<ButtonWitness> hearing = square->FindDescendant("Square")->Add<ButtonWitness>();
    const Ref<Witness> deaf = square->Add<Witness>();
    deaf->Take();

    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        Button(button, true, middle);
        Button(button, false, middle);
    }
    Tap(middle);
    RunFrames();
    EXPECT_EQ(hearing->Take(),
              "right down right up right click middle down middle up middle click "
              "left down left up left click ");
    // The handler above hears no button of the square's, and hovers only with the left.
    EXPECT_EQ(deaf->Take(), "enter exit ");

    // Released off the square: no click. Both buttons at once keep apart.
    Button(MouseButton::Right, true, middle);
    Button(MouseButton::Middle, true, middle);
    // 400 pixels is well outside the square's 100, so the right button gets its up without a
    // click, while the middle one, lifted in place, still clicks.
    Button(MouseButton::Right, false, middle + Vec2(400, 0));
    Button(MouseButton::Middle, false, middle);
    EXPECT_EQ(hearing->Take(), "right down middle down right up middle up middle click ");

    // Pressed and lost with the window: up, and no click.
    Button(MouseButton::Right, true, middle);
    Input::Post(WindowInput::Minimised);
    RunFrames();
    EXPECT_EQ(hearing->Take(), "right down right up ");
}
