/*
 * Turns a Request into a popup with one or two answers. The static methods pass the request and
 * the choice of buttons on as the arguments of SetParams, which fills in the texts and wires both
 * buttons through Bind. A tap runs that button's callback first and hides the popup after it.
 */
#include "app/shell/popups/ConfirmationPopup.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

REGISTER_CLASS(ConfirmationPopup);

Ref<ConfirmationPopup> ConfirmationPopup::ShowInfo(std::string title, std::string description,
                                                   std::optional<std::string> okText, Callback<> onConfirm) {
    return ShowOkBtn({.title = std::move(title),
                      .description = std::move(description),
                      .confirmText = std::move(okText),
                      .onConfirm = std::move(onConfirm)});
}

Ref<ConfirmationPopup> ConfirmationPopup::ShowOkBtn(const Request& request) {
    return ShowWithParamsAndMethod<ConfirmationPopup>(request.dialogName, request.method, request, false);
}

Ref<ConfirmationPopup> ConfirmationPopup::ShowTwoBtn(const Request& request) {
    return ShowWithParamsAndMethod<ConfirmationPopup>(request.dialogName, request.method, request, true);
}

Ref<ConfirmationPopup> ConfirmationPopup::CloseAfterDelay(float delay) {
    GetPopup().SetAutoHide(delay);
    return this;
}

// Meant to run once for a popup: Bind adds a listener to each button and removes no earlier one.
void ConfirmationPopup::SetParams(const Request& request, bool twoButtons) {
    if (titleText && request.title) titleText->SetText(*request.title);
    if (descriptionText && request.description) descriptionText->SetText(*request.description);
    Bind(*confirmButton, request.confirmText, twoButtons ? "TXT_YES" : "TXT_OK", request.onConfirm);
    Bind(*cancelButton, request.cancelText, "TXT_NO", request.onCancel);
    // With one button the cancel button is still bound, then switched off.
    cancelButton->SetActive(twoButtons);
}

void ConfirmationPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Required("confirmButton", confirmButton);
    f.Required("cancelButton", cancelButton);
}

void ConfirmationPopup::Bind(Button& button, const std::optional<std::string>& text, std::string_view term,
                             const Callback<>& answer) {
    // Each button needs a Label beneath it, which may be inactive.
    const Ref<Label> label = button.GetNode().GetInChildren<Label>(Search::IncludeInactive);
    // A given text is shown as it is, even an empty one; only a missing text falls back to the
    // term.
    text ? label->SetText(*text) : label->SetTerm(term);
    // The callback is captured by value, because the request it came from may be gone by the time
    // of the tap.
    button.onClick.Add(this, [this, answer] {
        answer();
        Hide();
    });
}
