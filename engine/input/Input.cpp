/*
 * Turns queued input events into state that can be read throughout a frame. Post only queues;
 * BeginFrame clears what lasted one frame, ages the touches and applies events in order. It stops
 * at an event that would hide a change made earlier in the same frame, and that one and those
 * behind it wait. Finger 0 doubles as the pointer and the left mouse button, while the other
 * buttons and the keys have sets of their own.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <set>
#include <vector>

inline namespace engine {
namespace {

using KeySet = std::bitset<KeyCount>;
// The right and middle buttons.
using ButtonSet = std::bitset<3>;

// What is true for one frame only.
struct FrameInput {
    KeySet keysDown;
    KeySet keysUp;
    ButtonSet buttonsDown;
    ButtonSet buttonsUp;
    Vec2 wheel{};
    bool backPressed = false;
    std::vector<Keystroke> keystrokes;
    std::vector<WindowInput> windowEvents;
};

std::deque<InputEvent> queue;
// Holds the fingers that are down and, until the next BeginFrame, those just lifted.
std::vector<Touch> touches;
KeySet keysHeld;
ButtonSet buttonsHeld;
bool multiTouch = true;
// Fingers that went down while multi-touch was off and another was held.
std::set<int> ignoredFingers;
Vec2 pointerPosition{};
bool mouseInWindow = false;
FrameInput frame;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

size_t Bit(MouseButton button) {
    return static_cast<size_t>(button);
}

// True for a second change to a button in one frame, and for a finger that began or lifted in it.
// Down and Up queued together thus show as a press in one frame and a release in the next. Keys
// never wait: a quick tap sets both keysDown and keysUp.
bool MustWait(const InputEvent& event) {
    if (const auto* button = std::get_if<MouseButtonInput>(&event))
        return frame.buttonsDown[Bit(button->button)] || frame.buttonsUp[Bit(button->button)];
    const auto* input = std::get_if<FingerInput>(&event);
    const Touch* touch = input ? FindTouch(input->finger) : nullptr;
    return touch && (touch->phase == TouchPhase::Began || touch->IsLifted());
}

void Continue(Touch& touch, const FingerInput& input) {
    if (input.position != touch.position) touch.phase = TouchPhase::Moved;
    // Adds up over the frame and needs the old position: moves from 10 to 14 to 19 give 4 + 5 = 9.
    touch.deltaPosition += input.position - touch.position;
    touch.position = input.position;
    if (input.action == FingerAction::Up)
        touch.phase = TouchPhase::Ended;
    else if (input.action == FingerAction::Cancel)
        touch.phase = TouchPhase::Cancelled;
}

bool AnyFingerHeld() {
    return std::ranges::any_of(touches, [](const Touch& touch) { return !touch.IsLifted(); });
}

// Whether multi-touch being off keeps this finger out, from its press to its release.
bool Ignores(const FingerInput& input) {
    // Once kept out, a finger stays out until it lifts, even if multi-touch comes back on. Its
    // release is swallowed too, and its next press is judged anew.
    if (ignoredFingers.contains(input.finger)) {
        if (input.action == FingerAction::Up || input.action == FingerAction::Cancel)
            ignoredFingers.erase(input.finger);
        return true;
    }
    // Fingers already tracked when multi-touch goes off carry on; only a new press can be refused.
    if (multiTouch || input.action != FingerAction::Down || FindTouch(input.finger) || !AnyFingerHeld()) return false;
    ignoredFingers.insert(input.finger);
    return true;
}

void Apply(const FingerInput& input) {
    // This comes first so that an ignored finger doesn't move the pointer.
    if (Ignores(input)) return;
    if (input.finger == 0) pointerPosition = input.position;
    if (Touch* touch = FindTouch(input.finger))
        Continue(*touch, input);
    else if (input.action == FingerAction::Down)
        touches.push_back({.fingerId = input.finger, .position = input.position});
    else if (input.action == FingerAction::Move && input.finger == 0)
        mouseInWindow = true;
}

void Apply(const MouseButtonInput& input) {
    pointerPosition = input.position;
    const size_t bit = Bit(input.button);
    if (buttonsHeld[bit] == input.down) return;
    buttonsHeld[bit] = input.down;
    (input.down ? frame.buttonsDown : frame.buttonsUp).set(bit);
}

void Apply(const WheelInput& input) {
    frame.wheel += input.notches;
}

void Apply(const KeyInput& input) {
    const size_t bit = Bit(input.key);
    // Stands before the repeat check, so a held key's repeats count as keystrokes but not as new
    // presses. `control` is read before this key is recorded, which makes it false for the first
    // press of Control itself.
    if (input.down) frame.keystrokes.push_back({.text = {}, .key = input.key, .control = keysHeld[Bit(Key::Control)]});
    if (keysHeld[bit] == input.down) return;
    keysHeld[bit] = input.down;
    (input.down ? frame.keysDown : frame.keysUp).set(bit);
    if (input.down && input.key == Key::Escape) frame.backPressed = true;
}

void Apply(const TextInput& input) {
    frame.keystrokes.push_back({.text = input.text});
}

void Apply(WindowInput input) {
    frame.windowEvents.push_back(input);
    if (input == WindowInput::PointerLeft || input == WindowInput::Minimised) mouseInWindow = false;
    if (input != WindowInput::Minimised) return;
    // A minimised window never hears of the release.
    keysHeld.reset();
    buttonsHeld.reset();
    // Marked instead of erased, so that readers in this frame see the cancel; the next BeginFrame
    // drops them.
    for (Touch& touch : touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Cancelled;
    }
}

} // namespace

void Input::Post(InputEvent event) {
    // `button` points into `event`, so the FingerInput has to be built in full before it takes the
    // event's place.
    if (const auto* button = std::get_if<MouseButtonInput>(&event); button && button->button == MouseButton::Left)
        event = FingerInput{button->down ? FingerAction::Down : FingerAction::Up, button->position};
    queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    // Clearing comes before the queue because MustWait reads `frame`. With that done and no touch
    // left as begun or lifted, the first event never waits, so the queue moves on in each frame. A
    // double click queued at once takes four frames.
    frame = {};
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front())
        std::visit([](const auto& event) { Apply(event); }, queue.front());
}

std::span<const Touch> Input::Touches() {
    // The view holds until the next BeginFrame, which adds and removes touches.
    return touches;
}

int Input::TouchCount() {
    return static_cast<int>(touches.size());
}

Touch Input::GetTouch(int index) {
    // `at` throws for an index out of range, negative ones included, since they turn huge as
    // size_t.
    return touches.at(static_cast<size_t>(index));
}

bool Input::PointerHeld() {
    const Touch* touch = FindTouch(0);
    return touch && !touch->IsLifted();
}

bool Input::PointerDown() {
    const Touch* touch = FindTouch(0);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::PointerUp() {
    const Touch* touch = FindTouch(0);
    return touch && touch->IsLifted();
}

Vec2 Input::PointerPosition() {
    return pointerPosition;
}

bool Input::PointerHovers() {
    return mouseInWindow && !PointerHeld();
}

Vec2 Input::Wheel() {
    return frame.wheel;
}

bool Input::GetMouseButton(MouseButton button) {
    // The left button never reaches buttonsHeld, because Post has made a finger of it.
    return button == MouseButton::Left ? PointerHeld() : buttonsHeld[Bit(button)];
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return button == MouseButton::Left ? PointerDown() : frame.buttonsDown[Bit(button)];
}

bool Input::GetMouseButtonUp(MouseButton button) {
    return button == MouseButton::Left ? PointerUp() : frame.buttonsUp[Bit(button)];
}

void Input::SetMultiTouch(bool enabled) {
    multiTouch = enabled;
}

bool Input::MultiTouch() {
    return multiTouch;
}

bool Input::GetKey(Key key) {
    // Already false for a key pressed and released within one frame, though GetKeyDown is true for
    // it.
    return keysHeld[Bit(key)];
}

bool Input::GetKeyDown(Key key) {
    return frame.keysDown[Bit(key)];
}

bool Input::GetKeyUp(Key key) {
    return frame.keysUp[Bit(key)];
}

std::span<const Keystroke> Input::Keystrokes() {
    return frame.keystrokes;
}

bool Input::BackPressed() {
    return frame.backPressed;
}

void Input::ConsumeBack() {
    // Later readers in this frame see no press, while GetKeyDown(Key::Escape) stays as it was.
    frame.backPressed = false;
}

std::span<const WindowInput> Input::WindowEvents() {
    return frame.windowEvents;
}

} // namespace engine
