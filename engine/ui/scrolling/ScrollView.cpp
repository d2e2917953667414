/*
 * Moves the content by changing its anchored position, while the rest of the code reasons in
 * offsets that grow to the right and downwards. Input handlers set up a grip or a glide, and
 * OnLateUpdate advances whichever is present, or else coasts. A grip and a glide exclude each
 * other, since StopMovement clears both before either starts. After the move OnContentPlaced runs
 * first and onScrolled second, so listeners find a subclass's content up to date.
 */
#include "engine/ui/scrolling/ScrollView.h"

#include <algorithm>

#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/HitArea.h"

inline namespace engine {
namespace {

constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};
constexpr float WheelSeconds = 0.15f;
// Smaller moves are rounding, and must not keep a still view busy.
constexpr float SmallestMove = 0.01f;

} // namespace

REGISTER_CLASS(ScrollView);

void ScrollView::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("content", content);
    f.Optional("horizontal", horizontal);
    f.Optional("vertical", vertical);
    f.Optional("movement", feel.movement);
    f.Optional("inertia", feel.inertia);
    f.Optional("decelerationRate", feel.decelerationRate);
    f.Optional("elasticity", feel.elasticity);
    f.Optional("wheelStep", wheelStep);
    f.Optional("dragEnabled", dragEnabled);
    f.Optional("wheelEnabled", wheelEnabled);
    f.Optional("onScrolled", onScrolled);
}

Ref<Node> ScrollView::Viewport() const {
    return content->Parent();
}

Vec2 ScrollView::Offset() const {
    const Vec2 topLeft(0, 1);
    // Takes the content's top left corner into the viewport's space, scale included. With the
    // viewport's top at y 200 and the corner at 350, the offset is 150 downwards.
    const Vec2 corner = Vec2(content->LocalPosition()) + content->LocalRect().At(topLeft) * Vec2(content->LocalScale());
    const Vec2 apart = Viewport()->LocalRect().At(topLeft) - corner;
    return {apart.x, -apart.y};
}

// Leaves lastOffset alone, so the next OnLateUpdate notices the jump and fires onScrolled.
void ScrollView::SetOffset(Vec2 offset) {
    Layout::Update();
    StopMovement();
    MoveTo(Clamped(offset));
    OnContentPlaced();
}

void ScrollView::GlideTo(Vec2 offset, float seconds, Ease ease, Callback<float> onProgress) {
    // Jumping here also keeps AdvanceGlide from dividing by zero.
    if (seconds <= 0) {
        SetOffset(offset);
        return onProgress(1);
    }
    Layout::Update();
    StopMovement();
    glide = Glide{Offset(), Clamped(offset), seconds, ease, std::move(onProgress)};
}

void ScrollView::StopMovement() {
    axes = {};
    grip.reset();
    glide.reset();
}

void ScrollView::OnInitializePotentialDrag(PointerEvent&) {
    // A press halts coasting before it is known to be a drag; a glide runs on until OnBeginDrag.
    if (dragEnabled && !grip) axes = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!dragEnabled || grip || !CanvasGroup::AllowsInteraction(GetNode())) return;
    StopMovement();
    Vec2 offset = Offset();
    // The grip holds the offset as it was before rubber banding, because OnDrag applies Follow to
    // it.
    for (const Axis axis : BothAxes) offset[IndexOf(axis)] = ScrollAxis::Grip(offset[IndexOf(axis)], Range(axis), feel);
    // Starts from where the finger was before this event, so that the event's own movement isn't
    // lost.
    grip = Grip{event.finger, PointOnViewport(event.position - event.delta), offset};
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!grip || grip->finger != event.finger) return;
    // Measured from the grip instead of added up per event, so returning the finger retraces the
    // same path, stretch included.
    Vec2 offset = grip->offset + grip->point - PointOnViewport(event.position);
    for (const Axis axis : BothAxes)
        offset[IndexOf(axis)] = ScrollAxis::Follow(offset[IndexOf(axis)], Range(axis), feel);
    MoveTo(offset);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    // The axes keep the speed that Track learned, and coasting starts from it.
    if (grip && grip->finger == event.finger) grip.reset();
}

void ScrollView::OnWheel(PointerEvent& event) {
    if (!wheelEnabled || grip || !CanvasGroup::AllowsInteraction(GetNode())) return;
    Vec2 notches(event.wheel.x, -event.wheel.y);
    // Most wheels only turn one way.
    if (!vertical) notches.x += notches.y;
    // Adds to the target of a running glide, so quick notches add up: two at a step of 160 from 0
    // aim at 320.
    GlideTo((glide ? glide->to : Offset()) + notches * wheelStep, WheelSeconds);
}

void ScrollView::OnCreate() {
    HitArea::Ensure(GetNode());
    // Content grows away from its start, unless it was given a pivot of its own.
    if (content->Pivot() != Vec2(0.5f)) return;
    // The offsets are saved and restored around the pivot change so that the content's rectangle
    // stays where it was.
    const Vec2 min = content->OffsetMin();
    const Vec2 max = content->OffsetMax();
    content->SetPivot({horizontal ? 0 : 0.5f, vertical ? 1 : 0.5f});
    content->SetOffsets(min, max);
}

void ScrollView::OnDisable() {
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (grip) {
        // Shift also moves lastOffset, so a correction for changed content isn't learned as finger
        // speed.
        const Vec2 moved = Offset() - lastOffset;
        for (const Axis axis : BothAxes) axes[IndexOf(axis)].Track(moved[IndexOf(axis)], seconds);
    } else if (glide) {
        AdvanceGlide(seconds);
    } else {
        Coast(seconds);
    }
    OnContentPlaced();
    // Updates lastOffset before the signal, so a listener that scrolls is noticed in the next
    // frame.
    if (std::exchange(lastOffset, Offset()) != Offset()) onScrolled();
}

void ScrollView::Shift(Vec2 distance) {
    MoveTo(Offset() + distance);
    lastOffset += distance;
    if (grip) grip->offset += distance;
    if (glide) {
        glide->from += distance;
        glide->to += distance;
    }
}

float ScrollView::VerticalNormalizedPosition() const {
    const ScrollRange range = Range(Axis::Vertical);
    const float travel = range.max - range.min;
    if (travel <= 0) return 0;
    // An offset of 150 in a range of 0 to 600 reads 0.75. The clamp covers content stretched past
    // its ends.
    return std::clamp(1 - (Offset().y - range.min) / travel, 0.0f, 1.0f);
}

Vec2 ScrollView::OffsetAtVerticalNormalized(float position) const {
    const ScrollRange range = Range(Axis::Vertical);
    const float travel = range.max - range.min;
    if (travel <= 0) return {Offset().x, range.min};
    return {Offset().x, range.min + (1 - std::clamp(position, 0.0f, 1.0f)) * travel};
}

// Content that is smaller than the viewport rests where its pivot says.
ScrollRange ScrollView::Range(Axis axis) const {
    const int along = IndexOf(axis);
    const float viewSize = Viewport()->Size()[along];
    const float excess = content->Size()[along] * content->LocalScale()[along] - viewSize;
    if (excess >= 0) return {0, excess, viewSize};
    // The excess is negative here. Content of 300 in a viewport of 400 rests at 0 with its pivot
    // at the top, and at -50, centred, with it in the middle.
    const float rest = excess * (axis == Axis::Horizontal ? content->Pivot().x : 1 - content->Pivot().y);
    return {rest, rest, viewSize};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    if (feel.movement == ScrollMovement::Unrestricted) return offset;
    return {Range(Axis::Horizontal).Clamp(offset.x), Range(Axis::Vertical).Clamp(offset.y)};
}

// With y downwards, as offsets have it.
Vec2 ScrollView::PointOnViewport(Vec2 screenPoint) const {
    return Canvas::ScreenToLocal(*Viewport(), screenPoint) * Vec2(1, -1);
}

void ScrollView::MoveTo(Vec2 offset) {
    // A growing offset moves the content left and up, and an axis that doesn't scroll is
    // multiplied by 0.
    const Vec2 move = (offset - Offset()) * Vec2(horizontal ? -1 : 0, vertical ? 1 : 0);
    if (glm::length(move) >= SmallestMove) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollView::AdvanceGlide(float seconds) {
    glide->elapsed += seconds;
    const float progress = Clamp01(glide->elapsed / glide->seconds);
    MoveTo(LerpUnclamped(glide->from, glide->to, Eased(glide->ease, progress)));
    // Copied because the callback may stop or replace the glide that owns it. A finished glide is
    // reset first, so one started by the callback survives.
    const Callback<float> onProgress = glide->onProgress;
    if (progress == 1) glide.reset();
    onProgress(progress);
}

void ScrollView::Coast(float seconds) {
    Vec2 offset = Offset();
    for (const Axis axis : BothAxes) {
        const int along = IndexOf(axis);
        // Runs for content at rest too, which is how stretched content springs back once released.
        if (Scrolls(axis)) offset[along] = axes[along].Coast(offset[along], Range(axis), feel, seconds);
    }
    MoveTo(offset);
}

} // namespace engine
