#include "app/shell/popups/ChangeNamePopup.h"

#include "app/shell/player/PlayerName.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/TextField.h"

REGISTER_CLASS(ChangeNamePopup);

Ref<ChangeNamePopup> ChangeNamePopup::Show() {
    return BasePopup::Show<ChangeNamePopup>("ChangeName", zelto::PopupShowMethod::NO_QUEUE);
}

void ChangeNamePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("inputField", inputField);
    f.Action("CreateUserData", &ChangeNamePopup::CreateUserData);
}

void ChangeNamePopup::OnShow() {
    BasePopup::OnShow();
    instance = this;
    inputField->SetText(PlayerName::GetOrMakeUp());
    // Noted as the popup opens, not after the made-up name is set: by then the show has hidden the slots, which
    // would then never come back when the popup closes.
    if (const Ref<AdsManager> ads = AdsManager::Ins()) coveredAds = ads->GetShowing();
}

void ChangeNamePopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (const Ref<AdsManager> ads = AdsManager::Ins()) ads->HideAll();
}

void ChangeNamePopup::OnHide() {
    BasePopup::OnHide();
    instance = nullptr;

    const Ref<AdsManager> ads = AdsManager::Ins();
    if (ads && coveredAds.native != AdsManager::Placement::None) ads->ShowNative(coveredAds.native);
    if (ads && coveredAds.immersive != AdsManager::Placement::None) ads->ShowImmersive(coveredAds.immersive);
}

Task<> ChangeNamePopup::CreateUserData() {
    const std::string name = inputField->Text();
    if (name.empty()) co_return;
    if (name != UserProperty::Name()) co_await PlayerName::Change(name);
    Hide();
}
