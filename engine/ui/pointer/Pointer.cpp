/*
 * Follows one finger or the hovering mouse from frame to frame and tells the nodes under it what
 * happens. Each step aims first, which updates the hit node and the hover chain, and then presses,
 * moves, holds or releases. The press and drag handlers are chosen when the finger goes down and
 * keep the events until the release, wherever the finger goes. One event object lasts through the
 * whole press, so a handler's change to it is seen by the later steps.
 */
#include "engine/ui/pointer/Pointer.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/pointer/Bubbling.h"
#include "engine/ui/pointer/HitTest.h"

inline namespace engine {
namespace {

// As a share of the screen's width.
constexpr float DragThreshold = 0.015f;

bool Holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

void Pointer::Follow(const Touch& touch) {
    event.finger = touch.fingerId;
    event.delta = touch.deltaPosition;
    Aim(touch.position);
    if (touch.phase == TouchPhase::Began) return Press();

    // Release still sends the up and the end of a drag, but no click.
    if (touch.phase == TouchPhase::Cancelled) event.eligibleForClick = false;
    // Moving comes before the release, so a drag that starts in the finger's last frame still
    // begins before it ends.
    if (event.delta != Vec2(0)) Move();
    if (touch.IsLifted()) {
        Release();
    } else {
        Hold();
    }
}

void Pointer::Hover(Vec2 position) {
    // Ends any press left over before Aim, so its handlers still get the old position and hit.
    Cancel();
    event.delta = position - event.position;
    Aim(position);
}

void Pointer::Leave() {
    Cancel();
    overUi = false;
    SetHovered(nullptr);
}

void Pointer::TurnWheel(Vec2 position, Vec2 notches) {
    PointerEvent turn{.position = position, .wheel = notches, .hit = HitTest::At(position)};
    SendPointerEvent(NearestHandler<WheelHandler>(turn.hit), &WheelHandler::OnWheel, turn);
}

void Pointer::Aim(Vec2 position) {
    event.position = position;
    event.hit = HitTest::At(position);
    overUi = HitTest::IsOverUi(position);
    SetHovered(event.hit);
}

void Pointer::Press() {
    event.pressPosition = event.position;
    event.eligibleForClick = true;
    heldSeconds = 0;
    strayed = false;
    // These can be different nodes, such as a button inside a list that scrolls.
    pressed = NearestHandler<PressHandler>(event.hit);
    dragged = NearestHandler<DragHandler>(event.hit);
    SendPointerEvent(pressed, &PressHandler::OnPointerDown, event);
    SendPointerEvent(dragged, &DragHandler::OnInitializePotentialDrag, event);
}

void Pointer::Move() {
    // On a screen 1000 pixels wide the finger strays at 15 pixels. Once set, this lasts until the
    // next press, even if the finger comes back.
    if (!strayed && glm::distance(event.position, event.pressPosition) >= Screen::Size().x * DragThreshold) {
        strayed = true;
        if (dragged) BeginDrag();
    }
    if (event.dragging) SendPointerEvent(dragged, &DragHandler::OnDrag, event);
}

void Pointer::BeginDrag() {
    event.dragging = true;
    event.eligibleForClick = false;
    // The first drag event covers the whole way since the press, so the distance up to the
    // threshold isn't lost.
    event.delta = event.position - event.pressPosition;
    // The drag takes the finger from the pressed node. Emptying `pressed` here keeps Release from
    // sending a second up; a node that handles both stays pressed until then.
    if (pressed != dragged) SendPointerEvent(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    SendPointerEvent(dragged, &DragHandler::OnBeginDrag, event);
}

void Pointer::Hold() {
    // True in just the one frame that crosses the limit, as from 0.49 to 0.51 seconds, so a long
    // click comes once per press.
    const bool wasShort = heldSeconds < LongClickSeconds;
    heldSeconds += Time::UnscaledDelta();
    if (wasShort && heldSeconds >= LongClickSeconds && !strayed)
        SendPointerEvent(pressed, &PressHandler::OnPointerLongClick, event);
}

// Ends a press whose finger went while no frames were running.
void Pointer::Cancel() {
    event.eligibleForClick = false;
    Release();
}

void Pointer::Release() {
    // Decided before the up is sent, since its handler may move or hide the node. The handler can
    // still refuse the click through the event, which is read afterwards.
    const bool click = ReleaseIsClick();
    SendPointerEvent(pressed, &PressHandler::OnPointerUp, event);
    if (click && event.eligibleForClick) SendPointerEvent(pressed, &PressHandler::OnPointerClick, event);
    if (event.dragging) SendPointerEvent(dragged, &DragHandler::OnEndDrag, event);
    event.dragging = false;
    pressed = dragged = nullptr;
}

bool Pointer::ReleaseIsClick() const {
    if (!pressed) return false;
    if (NearestHandler<PressHandler>(event.hit) == pressed) return true;
    // A button that shrinks or slides away from under a still finger was tapped all the same.
    return !strayed && Canvas::RootOf(*pressed) && !Canvas::ContainsScreenPoint(*pressed, event.position);
}

void Pointer::SetHovered(Ref<Node> node) {
    std::vector<Ref<Node>> chain;
    for (; node; node = node->Parent()) chain.push_back(node);
    // Nodes in both chains hear nothing: going from one button to another in the same panel sends
    // an exit and an enter to the buttons, and none to the panel.
    const std::vector<Ref<Node>> before = std::exchange(hovered, chain);
    for (const Ref<Node>& left : before) {
        if (!Holds(chain, left)) SendPointerEvent(left, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& entered : chain) {
        if (!Holds(before, entered)) SendPointerEvent(entered, &HoverHandler::OnPointerEnter, event);
    }
}

} // namespace engine
