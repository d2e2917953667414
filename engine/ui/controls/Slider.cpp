/*
 * Turns a pointer position along one axis into a value between `min` and `max`, and shows that
 * value through the anchors of the fill and the handle. Press and drag both go through
 * FollowPointer to SetValue, which signals only real changes. SetValueWithoutNotify does the
 * rounding, clamping and drawing for every path.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {
namespace {

// Sets the anchors along one axis and leaves the other as authored.
void Span(Node& node, Axis axis, float from, float to) {
    Vec2 lower = node.AnchorMin();
    Vec2 upper = node.AnchorMax();
    lower[IndexOf(axis)] = from;
    upper[IndexOf(axis)] = to;
    node.SetAnchors(lower, upper);
}

} // namespace

REGISTER_CLASS(Slider);

void Slider::Describe(Fields& f) {
    Control::Describe(f);
    f.Optional("value", value);
    f.Optional("min", min);
    f.Optional("max", max);
    f.Optional("wholeNumbers", wholeNumbers);
    f.Optional("axis", axis);
    f.Optional("fill", fill);
    f.Optional("handle", handle);
    f.Optional("onValueChanged", onValueChanged);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after rounding and clamping, so a drag within one whole step raises nothing.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Rounding comes first so that the result stays in range: 7.6 in a range of 0 to 5 becomes 8,
    // then 5. An end that is not whole can still be reached.
    value = Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, min, max);
    ShowValue();
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    // Raises the signal if the new range moves the value.
    SetValue(value);
}

void Slider::OnCreate() {
    Control::OnCreate();
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!IsUsable()) return;
    // The handle's anchors are fractions of its parent, so the pointer is measured in that same
    // rect.
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const int along = IndexOf(axis);
    // On a track from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    const float fraction =
        InverseLerp(rect.min[along], rect.max[along], Canvas::ScreenToLocal(track, event.position)[along]);
    SetValue(Lerp(min, max, fraction));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(min, max, value);
    if (fill) Span(*fill, axis, 0, fraction);
    // Both anchors meet at the value, so the handle moves without stretching along the axis.
    if (handle) Span(*handle, axis, fraction, fraction);
}

} // namespace engine
