/*
 * Follows one finger from press to release, shows the press by moving the face or scaling the
 * node, and reports what happens. Each report goes through Report, which raises the button's own
 * signal before the shared AnyAction. Release and click arrive as separate events, and `finger`
 * ties a release or long press to the press that was accepted.
 */
#include "engine/ui/controls/Button.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(Button);

void Button::Describe(Fields& f) {
    Control::Describe(f);
    f.Optional("onClick", onClick);
    f.Optional("onLongClick", onLongClick);
    f.Optional("onPointerDown", onPointerDown);
    f.Optional("onPointerUp", onPointerUp);
    f.Optional("category", category);
    f.Optional("buttonName", buttonName);
    f.Optional("sound", sound);
    f.Optional("face", face);
    f.Optional("sink", sink);
    f.Optional("pressedScale", pressedScale);
    f.Action("Click", &Button::Click);
}

const std::string& Button::ButtonName() const {
    return buttonName.empty() ? GetNode().Name() : buttonName;
}

void Button::Click() {
    OnClicked();
    Report(onClick, ButtonAction::Click);
}

void Button::OnDisable() {
    // A button disabled while held gets its resting look back, but no PointerUp is reported.
    if (finger) Rise();
    finger.reset();
}

void Button::OnPointerDown(PointerEvent& event) {
    // Two fingers on one button are one press.
    if (finger || !IsUsable()) {
        event.eligibleForClick = false;
        return;
    }
    finger = event.finger;
    Sink();
    Report(onPointerDown, ButtonAction::PointerDown);
}

void Button::OnPointerUp(PointerEvent& event) {
    // A finger that was turned away on the way down has no release here. Usability is not checked,
    // so a button that was switched off while held still rises.
    if (finger != event.finger) return;
    finger.reset();
    Rise();
    Report(onPointerUp, ButtonAction::PointerUp);
}

void Button::OnPointerClick(PointerEvent&) {
    if (!IsUsable()) return;
    Audio::Play(sound);
    Click();
}

void Button::OnPointerLongClick(PointerEvent& event) {
    // Without a long-click handler this returns before eligibility is cleared, so the press can
    // still end as a click.
    if (finger != event.finger || !IsUsable() || !onLongClick.HasHandlers()) return;
    event.eligibleForClick = false;
    Report(onLongClick, ButtonAction::LongClick);
}

void Button::Report(const Signal<>& signal, ButtonAction action) {
    signal();
    AnyAction(*this, action);
}

void Button::Sink() {
    if (face) return face->SetAnchoredPosition(face->AnchoredPosition() - Vec2(0, sink));
    // Read anew at each press, because the scale may have changed since the last one.
    restScale = GetNode().LocalScale();
    GetNode().SetLocalScale(restScale * pressedScale);
}

void Button::Rise() {
    // Undoes the shift relative to the current position, so any other move made during the press
    // is kept.
    if (face) return face->SetAnchoredPosition(face->AnchoredPosition() + Vec2(0, sink));
    // An animation that has taken over the scale keeps it.
    if (GetNode().LocalScale() == restScale * pressedScale) GetNode().SetLocalScale(restScale);
}

} // namespace engine
