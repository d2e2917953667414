// The input of the current frame, built from one queue that the window or a test feeds.
#pragma once

#include <span>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

inline namespace engine {

// One step of typing: either text, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool control = false;
};

class Input {
public:
    static void Post(InputEvent event);

    // Takes this frame's events from the queue. A finger goes down or up at most once a frame, so that polling
    // sees every phase of even the quickest tap; the events behind it wait for the next frame.
    static void BeginFrame();

    // In the order in which they went down. A lifted finger stays for the frame in which it ended. The mouse, while its
    // left button is down, is finger 0 here too, so code that reads only touches works with it.
    static std::span<const Touch> Touches();
    static int TouchCount();
    static Touch GetTouch(int index);

    // Finger 0, which is also the left mouse button.
    static bool PointerHeld();
    static bool PointerDown();
    static bool PointerUp();
    static Vec2 PointerPosition();
    // True while a mouse is over the window with no button down.
    static bool PointerHovers();
    static Vec2 Wheel();

    // The left button is finger 0, and so reads as held while finger 0 touches the screen. A button goes down or up
    // at most once a frame.
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    // While it is off, a finger that goes down while another is held is ignored until it lifts. On at the start.
    static void SetMultiTouch(bool enabled);
    static bool MultiTouch();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static std::span<const Keystroke> Keystrokes();

    // The back button (Escape) went down in this frame, and nobody has consumed it.
    static bool BackPressed();
    static void ConsumeBack();

    static std::span<const WindowInput> WindowEvents();
};

} // namespace engine
