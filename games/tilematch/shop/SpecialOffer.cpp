#include "games/tilematch/shop/SpecialOffer.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/views/GameEventBus.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/widgets/UIIAPPackage.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/ShopRules.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace Match3 {
REGISTER_CLASS(SpecialOfferPopup);
REGISTER_CLASS(CheckOffer);
REGISTER_CLASS(UISpecialOfferButton);

namespace {

// The events that bring the mode's home back.
constexpr const char* kHomeEvents[] = {"BackToMain", "GoToMatch3MainMenu"};

bool Due() {
    return tilematch::shop::OfferDue(Match3SaveData::Ins()->showSpecialOfferTime.DiffSeconds());
}

} // namespace

Ref<SpecialOfferPopup> SpecialOfferPopup::Show() {
    ins = ShowWithParamsAndMethod<SpecialOfferPopup>("SpecialOffer", zelto::PopupShowMethod::NO_QUEUE);
    return ins;
}

void SpecialOfferPopup::OnEnable() {
    PurchaseHandler::state.onPurchaseSuccess.Add(this, &SpecialOfferPopup::OnPurchaseComplete);
}

void SpecialOfferPopup::OnDisable() {
    PurchaseHandler::state.onPurchaseSuccess.Remove(this);
}

void SpecialOfferPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("uiIapPackage", uiIapPackage);
}

void SpecialOfferPopup::OnStart() {
    // The first package of the day's shop, bought or not.
    const ShopConfig* shop = SetWeeklyShop::TodayShop();
    if (!shop || shop->shopElements.empty()) {
        uiIapPackage->SetActive(false);
        return;
    }
    zelto::UserStore::Ins()->CreateOnDemand(kTriplePackages);
    const zelto::IAPPackageId id = shop->shopElements.front().packageId;
    uiIapPackage->SetName(std::to_string(id.id));
    if (const Ref<zelto::UIIAPPackage> package = uiIapPackage->Get<zelto::UIIAPPackage>()) {
        package->SetData(zelto::UserStore::Ins()->Find(id));
    }
}

void SpecialOfferPopup::OnHide() {
    BasePopup::OnHide();
    if (ins.Get() == this) ins = nullptr;
}

void SpecialOfferPopup::OnDestroy() {
    if (ins.Get() == this) ins = nullptr;
    BasePopup::OnDestroy();
}

bool CheckOffer::Opens() {
    return tilematch::shop::OfferOpens(Match3SaveData::Ins()->showSpecialOfferTime.DiffSeconds(),
                                       UserProperty::ProgressLevel(), RemoteConfigManager::LevelCompleteTutorial());
}

void CheckOffer::OnCreate() {
    for (const char* event : kHomeEvents) GameEventBus::On(event).Add(this, &CheckOffer::OnMain);
}

void CheckOffer::OnDestroy() {
    for (const char* event : kHomeEvents) GameEventBus::On(event).Remove(this);
}

void CheckOffer::OnMain() {
    if (Opens()) SpecialOfferPopup::Show();
}

void UISpecialOfferButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("layoutElement", layoutElement);
    f.Action("ButtonHandler", &UISpecialOfferButton::ButtonHandler);
}

void UISpecialOfferButton::OnEnable() {
    PurchaseHandler::state.onPurchaseSuccess.Add(this, &UISpecialOfferButton::CheckSpecialOffer);
    CheckSpecialOffer();
}

void UISpecialOfferButton::OnDisable() {
    PurchaseHandler::state.onPurchaseSuccess.Remove(this);
}

void UISpecialOfferButton::CheckSpecialOffer() {
    const bool due = Due();
    if (button) button->SetActive(due);
    if (layoutElement) layoutElement->SetIgnoreLayout(!due);
}

} // namespace Match3
