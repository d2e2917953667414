// What a finger or the mouse is doing, and the interfaces through which components hear of it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/maths/Vectors.h"
#include "engine/input/InputEvent.h"

inline namespace engine {

class Node;

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    // Left for touches. The mouse's other buttons reach only the press handlers that hear them.
    MouseButton button = MouseButton::Left;
    Vec2 position;
    Vec2 pressPosition;
    // Since the last frame; in the frame that a drag begins, since the press.
    Vec2 delta;
    Vec2 wheel;
    // The topmost node under the pointer.
    Ref<Node> hit;
    bool dragging = false;
    // A handler clears this to keep the release from being a click.
    bool eligibleForClick = false;
};

// Each kind of event bubbles from the node that was hit to the nearest node with an enabled component that implements
// its interface.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) {}
    // Follows every down: on release, on cancel, and when another node's drag takes the finger.
    virtual void OnPointerUp(PointerEvent& event) {}
    virtual void OnPointerClick(PointerEvent& event) {}
    // Once, while the finger is still down.
    virtual void OnPointerLongClick(PointerEvent& event) {}

    // Every press handler hears touches and the left button. One that says so here also hears the right and middle
    // buttons: down, up and click, with `event.button` telling which, but no long click and no drag.
    virtual bool HearsAllMouseButtons() const { return false; }

protected:
    ~PressHandler() = default;
};

// Unlike the others, these reach the node that was hit and all of its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent& event) {}
    virtual void OnPointerExit(PointerEvent& event) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEvent& event) {}
    virtual void OnBeginDrag(PointerEvent& event) {}
    virtual void OnDrag(PointerEvent& event) {}
    virtual void OnEndDrag(PointerEvent& event) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace engine
