/*
 * Posts finger, key, mouse and window events to Input and checks what the game reads once
 * Input::BeginFrame has taken them in. A post alone changes nothing that these tests read;
 * BeginFrame moves the state on by one frame. Changes that would hide one another, such as a press
 * and its release, are spread over successive frames, while moves of one finger are merged into
 * one. The tests therefore alternate posts and BeginFrame calls, and the number of calls between
 * two checks matters.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

// Four posts take four frames: Began and Ended at 10, then Began and Ended at 50. Had the frame
// collapsed them, a quick tap would leave no trace.
TEST(Input, EveryPhaseOfTwoTapsWithinOneFrameIsSeen) {
    for (const Vec2& at : {Vec2(10, 10), Vec2(50, 50)}) {
        Input::Post(FingerInput{FingerAction::Down, at});
        Input::Post(FingerInput{FingerAction::Up, at});
    }
    for (const float x : {10.0f, 50.0f}) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::BeginFrame();
            // An ASSERT, because the lines after it index touch 0 and need it to exist.
            ASSERT_EQ(Input::TouchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).phase, phase);
            EXPECT_EQ(Input::GetTouch(0).position.x, x);
        }
    }
    // The fifth frame has no post left to take in, and an ended touch is listed only in the frame
    // that reports its end.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, FingersMoveApartAndMinimisingCancelsThem) {
    Input::Post(FingerInput{FingerAction::Down, {0, 0}, 0});
    Input::Post(FingerInput{FingerAction::Down, {100, 0}, 1});
    Input::BeginFrame();
    Input::Post(FingerInput{FingerAction::Move, {110, 0}, 1});
    // Unlike a down and an up, two moves share a frame. The delta spans both: from (100, 0) by way
    // of (110, 0) to (130, 5) gives (30, 5).
    Input::Post(FingerInput{FingerAction::Move, {130, 5}, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(30, 5));

    // The touches get no Up event here. They stay listed for one frame as Cancelled, so that game
    // code can drop a drag, yet the pointer no longer counts as held.
    Input::Post(WindowInput::Minimised);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST(Input, ARepeatingKeyTypesAgainButGoesDownOnce) {
    // The name "back" must give the same key as Key::Escape, since the next post of Escape is
    // treated as a repeat of this one.
    Input::Post(KeyInput{*KeyFromName("back")});
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());

    // A second down with no up between them is a repeat: the key stays held and adds a keystroke,
    // but gives no new down edge.
    Input::Post(KeyInput{Key::Escape});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_EQ(Input::Keystrokes().size(), 1u);

    Input::Post(KeyInput{Key::Escape, false});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    // The up edge lasts a single frame, so a frame without posts clears it.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST(Input, TheRightAndMiddleButtonsAreNoTouchesButTheLeftIsFingerZero) {
    struct Step {
        MouseButton button;
        bool down;
    };
    // Down and up of the right button, posted together, still take a frame each.
    for (const Step step : {Step{MouseButton::Right, true}, Step{MouseButton::Right, false},
                            Step{MouseButton::Middle, true}, Step{MouseButton::Left, true}}) {
        // The right button's release can't share a frame with its press, and the later posts queue
        // behind it to keep their order. Frame one thus sees only the right press; frame two takes
        // the release, the middle press and the left press, as these concern three different
        // buttons.
        Input::Post(MouseButtonInput{step.button, step.down, {30, 40}});
    }
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Middle)); // behind the release, which waits
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Middle));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    ASSERT_EQ(Input::TouchCount(), 1); // the left one, as finger 0
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));

    // With nothing posted the down edges go, while the buttons stay held and the left one's touch
    // becomes Stationary.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Middle));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Middle));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::Post(WindowInput::Minimised);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Middle));
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Middle)); // it went unseen
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    EXPECT_TRUE(Input::MultiTouch());
    Input::SetMultiTouch(false);
    // Joins the finger ids in the order of the touch list, so "23" means finger 2 followed by
    // finger 3.
    const auto fingers = [] {
        std::string ids;
        for (const Touch& touch : Input::Touches()) ids += std::to_string(touch.fingerId);
        return ids;
    };
    Input::Post(FingerInput{FingerAction::Down, {0, 0}, 0});
    Input::Post(FingerInput{FingerAction::Down, {100, 0}, 1});
    Input::BeginFrame();
    EXPECT_EQ(fingers(), "0");

    // Finger 1 stays out while it is down, even once finger 0 has lifted; finger 2, down after that, counts.
    Input::Post(FingerInput{FingerAction::Up, {0, 0}, 0});
    // A move of an ignored finger must not bring it in. Finger 0 is still listed in this frame
    // because its touch has just ended.
    Input::Post(FingerInput{FingerAction::Move, {120, 0}, 1});
    Input::BeginFrame();
    EXPECT_EQ(fingers(), "0");
    EXPECT_TRUE(Input::PointerUp());
    Input::Post(FingerInput{FingerAction::Down, {200, 0}, 2});
    // This lift ends the ban on finger 1, but its next press comes while finger 2 is down and so
    // is ignored afresh.
    Input::Post(FingerInput{FingerAction::Up, {120, 0}, 1});
    Input::BeginFrame();
    EXPECT_EQ(fingers(), "2");
    Input::Post(FingerInput{FingerAction::Down, {100, 0}, 1});
    Input::BeginFrame();
    EXPECT_EQ(fingers(), "2");

    // Switched on again, a new finger joins; the one that went down while it was off stays out until it lifts.
    Input::SetMultiTouch(true);
    Input::Post(FingerInput{FingerAction::Move, {90, 0}, 1});
    Input::Post(FingerInput{FingerAction::Down, {300, 0}, 3});
    Input::BeginFrame();
    EXPECT_EQ(fingers(), "23");
    // GetTouch takes a place in the list, not a finger id: place 1 holds finger 3.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}
