/*
 * Shows the player's name and offers the popup that edits it. The static instance is set when the
 * dialog shows and cleared when it hides, which is what lets Ins tell whether it is on screen.
 */
#include "app/shell/popups/SettingDialog.h"

#include "app/shell/player/PlayerName.h"
#include "app/shell/popups/ChangeNamePopup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(SettingDialog);

Ref<SettingDialog> SettingDialog::Show() {
    return BasePopup::Show<SettingDialog>("Setting");
}

void SettingDialog::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("userNameText", userNameText);
    f.Action("ChangeName_Click", &SettingDialog::ChangeName_Click);
    f.Action("OnClickCloseButton", &BasePopup::Hide);
}

void SettingDialog::OnShow() {
    BasePopup::OnShow();
    instance = this;
    ShowName();
}

void SettingDialog::OnHide() {
    BasePopup::OnHide();
    instance = nullptr;
}

void SettingDialog::ChangeName_Click() {
    // The name is read again when the other popup closes, whether or not it was changed.
    ChangeNamePopup::Show()->onHide = {this, &SettingDialog::ShowName};
}

void SettingDialog::ShowName() {
    userNameText->SetText(PlayerName::GetOrMakeUp());
}
