/*
 * Connects a button to the consent form: a click opens it and locks the button, and the form's
 * closing unlocks it. Visibility is worked out again on enabling and after closing, since the
 * answer may have changed.
 */
#include "framework/services/consent/PrivacyOptionButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/services/consent/ConsentInfoUpdator.h"

namespace zelto {

REGISTER_CLASS(PrivacyOptionButton);

void PrivacyOptionButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
}

void PrivacyOptionButton::OnCreate() {
    if (!button) button = Get<Button>();
    button->onClick.Add(this, &PrivacyOptionButton::OnClick);
}

void PrivacyOptionButton::OnEnable() {
    ShowIfRequired();
}

void PrivacyOptionButton::OnClick() {
    // The form answers on a later frame, so a call that throws leaves the button usable.
    ConsentInfoUpdator::ShowPrivacyOptions({this, &PrivacyOptionButton::OnFormClosed});
    button->SetInteractable(false);
}

void PrivacyOptionButton::OnFormClosed() {
    // The form can outlive the button, so its reference is checked before use.
    if (!button) return;
    button->SetInteractable(true);
    ShowIfRequired();
}

void PrivacyOptionButton::ShowIfRequired() {
    button->SetActive(ConsentInfoUpdator::PrivacyOptionsRequired());
}

} // namespace zelto
