#include <gtest/gtest.h>

#include "engine/input/Input.h"

TEST(Input, EveryPhaseOfTwoTapsWithinOneFrameIsSeen) {
    for (const Vec2& at : {Vec2(10, 10), Vec2(50, 50)}) {
        Input::Post(FingerInput{FingerAction::Down, at});
        Input::Post(FingerInput{FingerAction::Up, at});
    }
    for (const float x : {10.0f, 50.0f}) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::BeginFrame();
            ASSERT_EQ(Input::TouchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).phase, phase);
            EXPECT_EQ(Input::GetTouch(0).position.x, x);
        }
    }
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, FingersMoveApartAndMinimisingCancelsThem) {
    Input::Post(FingerInput{FingerAction::Down, {0, 0}, 0});
    Input::Post(FingerInput{FingerAction::Down, {100, 0}, 1});
    Input::BeginFrame();
    Input::Post(FingerInput{FingerAction::Move, {110, 0}, 1});
    Input::Post(FingerInput{FingerAction::Move, {130, 5}, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(30, 5));

    Input::Post(WindowInput::Minimised);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST(Input, ARepeatingKeyTypesAgainButGoesDownOnce) {
    Input::Post(KeyInput{*KeyFromName("back")});
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressed());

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
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}
