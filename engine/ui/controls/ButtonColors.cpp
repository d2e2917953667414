/*
 * Colours a picture by the state of the button on the same node. Button actions set or clear
 * `pressed`, Target works out the colour from that and the block, and Show sets it or fades to it.
 * `shown` holds the last goal, which OnUpdate compares with Target to notice changes that come
 * without an action.
 */
#include "engine/ui/controls/ButtonColors.h"

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

inline namespace engine {

REGISTER_CLASS(ButtonColors);

void ColorBlock::Describe(Fields& f) {
    f.Optional("normalColor", normalColor);
    f.Optional("highlightedColor", highlightedColor);
    f.Optional("pressedColor", pressedColor);
    f.Optional("selectedColor", selectedColor);
    f.Optional("disabledColor", disabledColor);
    f.Optional("colorMultiplier", colorMultiplier);
    f.Optional("fadeDuration", fadeDuration);
}

void ButtonColors::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("colors", colors);
    f.Optional("targetGraphic", targetGraphic);
}

void ButtonColors::OnCreate() {
    button = Get<Button>();
    if (!targetGraphic) targetGraphic = Get<Image>();
    if (!targetGraphic) targetGraphic = GetNode().GetInChildren<Image>();
}

void ButtonColors::OnEnable() {
    Button::AnyAction.Add(this, [this](Button& from, ButtonAction action) {
        // AnyAction is raised for every button, so the others are filtered out here.
        if (&from != button.Get()) return;
        if (action == ButtonAction::PointerDown) pressed = true;
        if (action == ButtonAction::PointerUp || action == ButtonAction::Click) pressed = false;
        Show(false);
    });
    // Releases were not heard while this was disabled, so an old press must not linger.
    pressed = false;
    Show(true);
}

void ButtonColors::OnDisable() {
    Button::AnyAction.Remove(this);
}

void ButtonColors::OnUpdate() {
    // A button switched off or on by its owner changes colour without an action of its own.
    if (Target() != shown) Show(false);
}

Color ButtonColors::Target() const {
    // Without a button the normal colour applies. Only the interactable flag counts here, not a
    // canvas group.
    const bool usable = !button || button->Interactable();
    const Color base = !usable ? colors.disabledColor : pressed ? colors.pressedColor : colors.normalColor;
    // Alpha is multiplied too: at 1.5, a channel of 0.78 is capped at 1 and an alpha of 0.5
    // becomes 0.75.
    const float m = colors.colorMultiplier;
    return {std::min(1.0f, base.r * m), std::min(1.0f, base.g * m), std::min(1.0f, base.b * m),
            std::min(1.0f, base.a * m)};
}

void ButtonColors::SetColors(const ColorBlock& value) {
    colors = value;
    Show(true);
}

void ButtonColors::Show(bool instant) {
    // Stored even when there is no picture; otherwise OnUpdate would see a difference every frame.
    shown = Target();
    if (!targetGraphic) return;
    // An earlier fade would go on writing its own colour over the new one.
    Tween::Kill(targetGraphic);
    if (instant || colors.fadeDuration <= 0) {
        targetGraphic->SetColor(shown);
    } else {
        Tween::Tint(targetGraphic, shown, colors.fadeDuration).Unscaled();
    }
}

} // namespace engine
