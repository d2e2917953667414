// What the player or the window did, as it waits in the input queue.
#pragma once

#include <string>
#include <variant>

#include "engine/core/maths/Vectors.h"
#include "engine/input/Key.h"

inline namespace engine {

enum class FingerAction { Down, Move, Up, Cancel };

// The mouse is finger 0. A move of a finger that is not down is the mouse hovering.
struct FingerInput {
    FingerAction action = FingerAction::Move;
    Vec2 position{}; // screen pixels from the bottom left
    int finger = 0;
};

enum class MouseButton { Left, Right, Middle };

// The left button is finger 0, and goes into the queue as that finger; the others are buttons alone, and no touches.
struct MouseButtonInput {
    MouseButton button = MouseButton::Right;
    bool down = true;
    Vec2 position{}; // screen pixels from the bottom left
};

// In notches; positive y is away from the player.
struct WheelInput {
    Vec2 notches{};
};

// A key that goes down while it is already held is repeating.
struct KeyInput {
    Key key = Key::None;
    bool down = true;
};

struct TextInput {
    std::string text;
};

enum class WindowInput { Minimised, Restored, Resized, Closed, PointerLeft };

using InputEvent = std::variant<FingerInput, MouseButtonInput, WheelInput, KeyInput, TextInput, WindowInput>;

} // namespace engine
