/*
 * Gives each finger its own Pointer and passes it that finger's touch every frame. Finger 0
 * doubles as the mouse, which hovers and turns the wheel through the same Pointer. The right and
 * middle buttons go through ButtonPress instead, which reaches only the press handlers that ask
 * for all buttons and knows no drag, hover or long click. Pointers and button presses live as long
 * as the program, since a press spans many frames.
 */
#include "engine/ui/pointer/Pointers.h"

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/ui/pointer/Bubbling.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/Pointer.h"

inline namespace engine {
namespace {

// Finger 0 is there from the start, so the mouse can hover before any touch. The others are added
// at their first touch and stay.
std::map<int, Pointer> pointers{{0, Pointer()}};

bool Hears(const Ref<Component>& component) {
    const Ref<PressHandler> handler = component.As<PressHandler>();
    return handler && component->IsActiveAndEnabled() && handler->HearsAllMouseButtons();
}

// The nearest node, from this one upwards, with a press handler that hears every button.
Ref<Node> NearestHearing(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (std::ranges::any_of(node->GetAll<Component>(), Hears)) return node;
    }
    return nullptr;
}

void SendToHearing(const Ref<Node>& node, void (PressHandler::*method)(PointerEvent&), PointerEvent& event) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        // Asked for each component just before its call, so one that an earlier handler disabled
        // is passed over.
        if (Hears(component)) RunGuarded(component, [&] { (*component.As<PressHandler>().*method)(event); });
    }
}

// The right or the middle button: a press and its release, and a click when both are over the same handler.
class ButtonPress {
public:
    explicit ButtonPress(MouseButton button) : button(button) { event.button = button; }

    void Follow() {
        const bool released = Input::GetMouseButtonUp(button);
        // A button that stopped being held without going up went while no frames ran.
        if (pressed && (released || !Input::GetMouseButton(button) || Input::GetMouseButtonDown(button)))
            Release(released);
        // After the release, so that a button that went up and down again within a frame ends its
        // old press before the new one starts.
        if (Input::GetMouseButtonDown(button)) Press();
    }

private:
    void Aim() {
        event.position = Input::PointerPosition();
        event.hit = HitTest::At(event.position);
    }

    // A press that was lost, not let go, comes with `click` false: its target still gets the up
    // that belongs to its down.
    void Release(bool click) {
        Aim();
        // Emptied before any handler runs, so the press can't be released twice.
        const Ref<Node> target = std::exchange(pressed, nullptr);
        SendToHearing(target, &PressHandler::OnPointerUp, event);
        // The hit is searched upwards again, so press and release may be on different children of
        // the same handler.
        if (click && event.eligibleForClick && NearestHearing(event.hit) == target)
            SendToHearing(target, &PressHandler::OnPointerClick, event);
    }

    void Press() {
        Aim();
        event.pressPosition = event.position;
        event.eligibleForClick = true;
        pressed = NearestHearing(event.hit);
        SendToHearing(pressed, &PressHandler::OnPointerDown, event);
    }

    MouseButton button;
    PointerEvent event;
    Ref<Node> pressed;
};

ButtonPress rightButton(MouseButton::Right);
ButtonPress middleButton(MouseButton::Middle);

} // namespace

void Pointers::Dispatch() {
    const std::span<const Touch> touches = Input::Touches();
    // Fingers without a touch come first: a lifted finger hovers as the mouse or leaves. Touches
    // follow after the loop because they may add to the map.
    for (auto& [finger, pointer] : pointers) {
        if (std::ranges::find(touches, finger, &Touch::fingerId) != touches.end()) continue;
        if (finger == 0 && Input::PointerHovers()) {
            pointer.Hover(Input::PointerPosition());
        } else {
            pointer.Leave();
        }
    }
    for (const Touch& touch : touches) pointers[touch.fingerId].Follow(touch);
    if (Input::Wheel() != Vec2(0)) pointers[0].TurnWheel(Input::PointerPosition(), Input::Wheel());
    rightButton.Follow();
    middleButton.Follow();
}

bool Pointers::IsOverUi(int finger) {
    const auto found = pointers.find(finger);
    // Looks the finger up without adding it; one that has never touched is over nothing.
    return found != pointers.end() && found->second.IsOverUi();
}

} // namespace engine
