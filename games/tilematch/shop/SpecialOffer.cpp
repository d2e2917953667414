/*
 * Fills the offer popup with the first package of the day's shop and opens it from two triggers,
 * the mode's menu event and the home button. Both go by the deadline in the mode's save record,
 * but only the event path also asks for the tutorial level. ShowOffer picks the popup class by the
 * mode's fork. A purchase success on the mode's shared state closes the popup and has the button
 * checked again.
 */
#include "games/tilematch/shop/SpecialOffer.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/views/GameEventBus.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/widgets/UIIAPPackage.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/ShopRules.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace tilematch::shop {

namespace {

// The deadline alone, without the level test of OfferCheck::Opens, so the button can show before
// the popup would open by itself.
bool Due(const ShellMode& mode) {
    return OfferDue(shell::RecordOf(mode).showSpecialOfferTime.DiffSeconds());
}

int TutorialLevel(const ShellMode& mode) {
    return mode.fork == streak::Fork::Pair ? Ziriz2::RemoteConfigManager::LevelCompleteTutorial()
                                           : Match3::RemoteConfigManager::LevelCompleteTutorial();
}

void ShowOffer(const ShellMode& mode) {
    if (mode.fork == streak::Fork::Pair) {
        Ziriz2::SpecialOfferPopup::Show();
    } else {
        Match3::SpecialOfferPopup::Show();
    }
}

} // namespace

void SpecialOfferPopupBase::OnEnable() {
    StateOf(mode).onPurchaseSuccess.Add(this, &SpecialOfferPopupBase::OnPurchaseComplete);
}

void SpecialOfferPopupBase::OnDisable() {
    StateOf(mode).onPurchaseSuccess.Remove(this);
}

void SpecialOfferPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("uiIapPackage", uiIapPackage);
}

void SpecialOfferPopupBase::OnStart() {
    // The first package of the day's shop, bought or not.
    const Match3::ShopConfig* shop = WeeklyShop::TodayShop(mode);
    // Without a shop for the day, or with an empty group, the popup still opens but its package
    // node is hidden.
    if (!shop || shop->shopElements.empty()) {
        uiIapPackage->SetActive(false);
        return;
    }
    const zelto::IAPPackageId id = shop->shopElements.front().packageId;
    uiIapPackage->SetName(std::to_string(id.id));
    if (const Ref<zelto::UIIAPPackage> package = uiIapPackage->Get<zelto::UIIAPPackage>()) {
        package->SetData(zelto::UserStore::Ins()->Find(id));
    }
}

bool OfferCheck::Opens(const ShellMode& mode) {
    // With 0 seconds left and a progress level equal to the tutorial level this is true; with 1
    // second left it is false at any level.
    return OfferOpens(shell::RecordOf(mode).showSpecialOfferTime.DiffSeconds(), UserProperty::ProgressLevel(),
                      TutorialLevel(mode));
}

void OfferCheck::OnCreate() {
    // Bound from creation to destruction, so turning the component off does not drop the listener.
    GameEventBus::On(menuEvent).Add(this, &OfferCheck::OnMain);
}

void OfferCheck::OnDestroy() {
    GameEventBus::On(menuEvent).Remove(this);
}

void OfferCheck::OnMain() {
    if (Opens(mode)) ShowOffer(mode);
}

void SpecialOfferButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("layoutElement", layoutElement);
    f.Action("ButtonHandler", &SpecialOfferButton::ButtonHandler);
}

void SpecialOfferButton::ButtonHandler() {
    ShowOffer(mode);
}

void SpecialOfferButton::OnEnable() {
    StateOf(mode).onPurchaseSuccess.Add(this, &SpecialOfferButton::CheckSpecialOffer);
    // Nothing here polls the deadline: the button is brought up to date on enabling and on a
    // purchase success.
    CheckSpecialOffer();
}

void SpecialOfferButton::OnDisable() {
    StateOf(mode).onPurchaseSuccess.Remove(this);
}

void SpecialOfferButton::CheckSpecialOffer() {
    const bool due = Due(mode);
    if (button) button->SetActive(due);
    if (layoutElement) layoutElement->SetIgnoreLayout(!due);
}

} // namespace tilematch::shop

namespace Match3 {
REGISTER_CLASS(SpecialOfferPopup);
REGISTER_CLASS(CheckOffer);
REGISTER_CLASS(UISpecialOfferButton);

// The base keeps only the pointer to the event name, so it has to be a string that outlives the
// component, as a literal does.
CheckOffer::CheckOffer() : OfferCheck(tilematch::kMatch3Shell, "GoToMatch3MainMenu") {}
bool CheckOffer::Opens() {
    return OfferCheck::Opens(tilematch::kMatch3Shell);
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(SpecialOfferPopup);
REGISTER_CLASS(CheckOffer);
REGISTER_CLASS(UISpecialOfferButton);

CheckOffer::CheckOffer() : OfferCheck(tilematch::kZiriz2Shell, "GoToMatchMainMenu") {}
bool CheckOffer::Opens() {
    return OfferCheck::Opens(tilematch::kZiriz2Shell);
}

} // namespace Ziriz2
