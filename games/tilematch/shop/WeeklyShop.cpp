/*
 * Picks the day's shop group for a mode, fills the shop list with the packages not yet bought, and
 * takes a purchase from the loading popup to the result popup that releases the rewards. The
 * group's name lives in the mode's save record, and a flag for each mode makes the first reader in
 * a run pick it afresh. A completed purchase is written to the record first; lists and coin popups
 * react to onPurchaseSuccess, and the list reads the bought id from the shared purchase state. The
 * shared code takes a ShellMode, which the classes of Match3 and Ziriz2 bind to their own mode.
 */
#include "games/tilematch/shop/WeeklyShop.h"

#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "framework/ads/Ads.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/widgets/UIIAPPackage.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/piggy/PiggyManager.h"
#include "games/tilematch/piggy/PiggyPopup.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/LoadingDecor.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/ShopRules.h"
#include "games/tilematch/shop/SpecialOffer.h"

namespace Match3 {
REGISTER_CLASS(SetWeeklyShop);
REGISTER_CLASS(UICustomShop);
REGISTER_CLASS(ShopCoinPopup);
REGISTER_CLASS(UIShopButton);
REGISTER_CLASS(UIPurchase);
REGISTER_CLASS(NoAdsPopup);
REGISTER_CLASS(UIRemoveAdsButton);

UICustomShop::UICustomShop() : ShopList(tilematch::kMatch3Shell) {}

void SetWeeklyShop::SetTodayGroup() {
    tilematch::shop::WeeklyShop::SetTodayGroup(tilematch::kMatch3Shell);
}

void SetWeeklyShop::OnStart() {
    tilematch::shop::WeeklyShop::PickAtBoot(tilematch::kMatch3Shell);
}

const ShopConfig* SetWeeklyShop::GetShop(std::string_view shopName) {
    return tilematch::shop::WeeklyShop::GetShop(tilematch::kMatch3Shell, shopName);
}

const ShopConfig* SetWeeklyShop::TodayShop() {
    return tilematch::shop::WeeklyShop::TodayShop(tilematch::kMatch3Shell);
}

std::string SetWeeklyShop::GetProductId(const zelto::IAPPackageId& packageId) {
    return PurchaseHandler::GetProductId(packageId);
}

bool SetWeeklyShop::RecordPurchase(std::string_view productId) {
    return tilematch::shop::WeeklyShop::RecordPurchase(tilematch::kMatch3Shell, productId);
}

void UICustomShop::Describe(Fields& f) {
    ShopList::Describe(f);
    f.Required("iapPackagePrefab", iapPackagePrefab);
    f.Optional("coinRewardAdsNode", coinRewardAdsNode);
}

void UICustomShop::Prepare() {
    // The template itself stays hidden; only its clones enter the pool.
    iapPackagePrefab->SetActive(false);
}

Ref<Node> UICustomShop::NewWidget() {
    // Cloned inactive, so the copy stays unseen until Refresh has placed and named it.
    return Clone(iapPackagePrefab, NodeRef(&GetNode()), Activation::Inactive);
}

void UICustomShop::AfterRefresh() {
    if (!coinRewardAdsNode) return;
    // The ads config gives the default and a remote value overrides it. With a value of 5 the node
    // shows from level 5 on.
    const int showAt =
        zelto::RemoteConfig::GetInt("rewarded_ads_show_level", zelto::ads::Ads::Config().rewardedAds.showAtLevel);
    coinRewardAdsNode->SetActive(UserProperty::Match3Level() >= showAt);
}

REGISTER_CLASS(UIFakeCountDownTime);

UIFakeCountDownTime::UIFakeCountDownTime() : FakeCountDown(tilematch::kMatch3Shell) {}

Ref<ShopCoinPopup> ShopCoinPopup::Show(bool isShopIngame) {
    ins = ShowWithParamsAndMethod<ShopCoinPopup>("ShopCoin", zelto::PopupShowMethod::NO_QUEUE, isShopIngame);
    return ins;
}

void ShopCoinPopup::Dismiss() {
    if (ins) ins->Hide();
    // Cleared here as well as in OnHide, so a second Dismiss does nothing even if the first popup
    // is still closing.
    ins = nullptr;
}

void ShopCoinPopup::OnEnable() {
    PurchaseHandler::state.onPurchaseSuccess.Add(this, &ShopCoinPopup::OnPurchaseComplete);
}

void ShopCoinPopup::OnDisable() {
    PurchaseHandler::state.onPurchaseSuccess.Remove(this);
}

void ShopCoinPopup::OnPurchaseComplete() {
    // A popup opened with isShopIngame set stays up after a purchase, so the player can buy again.
    if (!isShopIngame) Hide();
}

void ShopCoinPopup::OnHide() {
    BasePopup::OnHide();
    // Only the current popup clears the pointer; an older one that hides late must not drop a
    // newer one.
    if (ins.Get() == this) ins = nullptr;
}

void UIShopButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIShopButton::ButtonHandler);
}

Ref<NoAdsPopup> NoAdsPopup::Show(bool isShowPurchaseNode) {
    return ShowWithParamsAndMethod<NoAdsPopup>("NoAds", zelto::PopupShowMethod::NO_QUEUE, isShowPurchaseNode);
}

void UIRemoveAdsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIRemoveAdsButton::ButtonHandler);
}

void UIRemoveAdsButton::OnEnable() {
    // Checked on enabling too, so an owner of the ad removal need not wait for the next update to
    // lose the button.
    OnUpdate();
}

// Hides the parent, not only the button's own node, and has no branch that shows it again.
void UIRemoveAdsButton::OnUpdate() {
    // The removal of ads is bought once; its button goes with it.
    if (UserProperty::Vip() == 1 && GetNode().Parent()) GetNode().Parent()->SetActive(false);
}

void UIPurchase::CheckNoAdsPackage(const std::string& productId) {
    // Without a config no bonus is looked up, and the purchase still goes on to its result popup.
    if (const Match3GameConfig* config = Match3GameConfig::Ins()) {
        tilematch::shop::CheckNoAdsPackage(config->bonusConfigs, productId, tilematch::kMatch3Shell);
    }
}

using tilematch::shop::AllowCollect;
using tilematch::shop::ReleaseOnClose;

// The strings are the notice names to listen for, so renaming a handler must leave them as they
// are.
UIPurchase::UIPurchase()
    : PurchaseNoticeListener(PurchaseNoticesOf(), {{"OnPurchaseBegin", Notice(&UIPurchase::OnPurchaseBegin)},
                                                   {"OnPurchaseFailed", Notice(&UIPurchase::OnPurchaseFailed)},
                                                   {"OnPurchaseCompleted", Notice(&UIPurchase::OnPurchaseCompleted)}}) {
}

// Each way out of the purchase has to allow collecting again: a cancel does so at once, a fault or
// a success when its result popup closes.
void UIPurchase::OnPurchaseBegin() {
    // The bought rewards wait for the result popup to close before they fly.
    AllowCollect(false);
    LoadingBuyPopup::Show();
}

// The mode's result popup is the one that tells of a failure; a cancel is told nothing.
void UIPurchase::OnPurchaseFailed() {
    LoadingBuyPopup::Dismiss();
    // No result popup follows a cancel, so nothing would lift the hold later; it is lifted here.
    if (!zelto::IsFault(PurchaseHandler::state.failure)) return AllowCollect(true);
    ReleaseOnClose(PurchasePopup::Show("Purchase failed", "Something went wrong with your purchase.\nPlease try again!",
                                       false, false));
}

void UIPurchase::OnPurchaseCompleted() {
    LoadingBuyPopup::Dismiss();
    // A reference into the shared purchase state, not a copy, so the state must keep this id until
    // the steps below are done.
    const std::string& id = PurchaseHandler::state.iapIdIsBuying;
    // The shop's list and the offer follow when the result closes.
    SetWeeklyShop::RecordPurchase(id);
    CheckNoAdsPackage(id);
    // The piggy popup is closed only when the manager answers true for this product.
    if (Feature::Piggy::PiggyManager::OnPurchase(id)) Feature::Piggy::PiggyPopup::Dismiss();
    ReleaseOnClose(PurchasePopup::Show("Thank you", "Item was successfully purchased.", true, true));
}

REGISTER_CLASS(UIRestorePurchase);

UIRestorePurchase::UIRestorePurchase() : RestoreListener(PurchaseNoticesOf()) {}

void UIRestorePurchase::Describe(Fields& f) {
    RestoreListener::Describe(f);
    f.Optional("loadingNode", loadingNode);
}

void UIRestorePurchase::ShowProgress(bool running) {
    if (loadingNode) loadingNode->SetActive(running);
}

void UIRestorePurchase::ShowResult(std::string title, std::string mess, bool success) {
    PurchasePopup::Show(std::move(title), std::move(mess), success, false);
}

} // namespace Match3

namespace tilematch::shop {

namespace {

bool IsPair(const ShellMode& mode) {
    return mode.fork == streak::Fork::Pair;
}

// Returns a reference, so a static empty list serves when no config is there and the loop in
// GetShop finds nothing. The pointers GetShop hands out point into the config's own list and must
// not outlive it.
const std::vector<Match3::ShopConfig>& Configs(const ShellMode& mode) {
    static const std::vector<Match3::ShopConfig> none;
    if (IsPair(mode)) {
        const Ziriz2::MatchGameConfig* config = Ziriz2::MatchGameConfig::Ins();
        return config ? config->shopConfigs : none;
    }
    const Match3::Match3GameConfig* config = Match3::Match3GameConfig::Ins();
    return config ? config->shopConfigs : none;
}

// The day's group is picked once a run in each mode.
bool& Chosen(const ShellMode& mode) {
    // Slot 1 is the pair mode's flag and slot 0 the other's. Neither is saved, so both are false
    // again at the next launch.
    static bool chosen[2] = {false, false};
    return chosen[IsPair(mode) ? 1 : 0];
}

} // namespace

// By reference, so that a listener added on enabling is removed from the same event on disabling.
PurchaseState& StateOf(const ShellMode& mode) {
    return IsPair(mode) ? Ziriz2::PurchaseHandler::state : Match3::PurchaseHandler::state;
}

// The first exact match wins, and null means the config has no group of that name.
const Match3::ShopConfig* WeeklyShop::GetShop(const ShellMode& mode, std::string_view shopName) {
    for (const Match3::ShopConfig& shop : Configs(mode)) {
        if (shop.name == shopName) return &shop;
    }
    return nullptr;
}

void WeeklyShop::SetTodayGroup(const ShellMode& mode) {
    // Set before the lookup, so a day without a matching group is not looked up and saved again at
    // each TodayShop call.
    Chosen(mode) = true;
    const bool showAll = IsPair(mode) ? Ziriz2::RemoteConfigManager::GetBool("Show_all_IAP", false)
                                      : Match3::RemoteConfigManager::GetBool("Show_all_IAP", false);
    const Match3::ShopConfig* shop = GetShop(mode, TodayShopName(Calendar::UtcNow(), showAll));
    shell::MatchSaveRecord& save = shell::RecordOf(mode);
    // With no matching group an empty name is stored. It replaces the group of an earlier day, and
    // TodayShop reads it as no shop.
    save.todayShop = shop ? shop->name : std::string();
    save.Save();
    Log::Info("Today Shop Name: {}", save.todayShop);
}

void WeeklyShop::PickAtBoot(const ShellMode& mode) {
    // Picking saves the record, so with none stored yet nothing is picked at boot and the first
    // TodayShop call does it instead.
    if (shell::RecordStored(mode)) SetTodayGroup(mode);
}

const Match3::ShopConfig* WeeklyShop::TodayShop(const ShellMode& mode) {
    // The saved name may come from an earlier day, so the first read of a run picks afresh. Later
    // reads keep that group, past UTC midnight too, unless SetTodayGroup is called again.
    if (!Chosen(mode)) SetTodayGroup(mode);
    const std::string& name = shell::RecordOf(mode).todayShop;
    return name.empty() ? nullptr : GetShop(mode, name);
}

// A missing catalogue or an unknown package gives an empty string, which callers must not take for
// a product.
std::string WeeklyShop::GetProductId(const zelto::IAPPackageId& packageId) {
    const zelto::IAPPackageAsset* catalogue = zelto::IAPPackageAsset::Ins();
    const zelto::IAPPackage* package = catalogue ? catalogue->Find(packageId.id) : nullptr;
    return package ? package->productId : std::string();
}

// True means the product belongs to today's group, also when it was recorded before. False means
// neither the list of bought products nor the offer's deadline was changed.
bool WeeklyShop::RecordPurchase(const ShellMode& mode, std::string_view productId) {
    const Match3::ShopConfig* shop = TodayShop(mode);
    // An empty id has to stop here: a package missing from the catalogue also yields an empty id
    // and would count as a match below.
    if (!shop || productId.empty()) return false;
    const bool inShop = std::ranges::any_of(shop->shopElements, [&](const Match3::ShopElement& element) {
        return GetProductId(element.packageId) == productId;
    });
    if (!inShop) return false;
    shell::MatchSaveRecord& save = shell::RecordOf(mode);
    std::vector<std::string>& limits = save.specialIAPLimits;
    // Each product is listed once, so buying it again neither lengthens the list nor saves for it.
    if (std::ranges::find(limits, productId) == limits.end()) {
        limits.emplace_back(productId);
        save.Save();
    }
    // Only a deadline already reached is renewed, with a day count of 1. With 3600 seconds left
    // the purchase leaves it as it is.
    if (OfferDue(save.showSpecialOfferTime.DiffSeconds())) {
        if (IsPair(mode)) {
            Ziriz2::GrowTimeHelper::UpdateTimeByDay(save.showSpecialOfferTime, 1);
        } else {
            Match3::GrowTimeHandler::UpdateTimeByDay(save.showSpecialOfferTime,
                                                     Match3::KeyTimeDefine::kShowSpecialOffer, 1);
        }
    }
    return true;
}

void ShopList::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("emptyNote", emptyNote);
}

void ShopList::OnEnable() {
    StateOf(mode).onPurchaseSuccess.Add(this, &ShopList::SpecialPackageHandler);
    // Filled anew at each enabling, so products recorded while the list was off are left out.
    Refresh();
}

void ShopList::OnDisable() {
    StateOf(mode).onPurchaseSuccess.Remove(this);
}

// Hides the bought package's widget without refilling the list. This works because shownProducts
// and the front of the pool share their indexes, an order that Refresh sets up.
void ShopList::SpecialPackageHandler() {
    const std::string& bought = StateOf(mode).iapIdIsBuying;
    if (bought.empty()) return;
    for (size_t i = 0; i < shownProducts.size(); ++i) {
        // Hidden widgets are passed over, so if two shown packages share a product, a second
        // purchase of it hides the second one.
        if (shownProducts[i] != bought || !pool[i]->IsActiveSelf()) continue;
        pool[i]->SetActive(false);
        break;
    }
    if (emptyNote) {
        // Asks the widgets and not shownProducts, which still holds the bought product until the
        // next Refresh.
        const bool anyShown = std::ranges::any_of(pool, [](const Ref<Node>& widget) { return widget->IsActiveSelf(); });
        emptyNote->SetActive(!anyShown);
    }
}

// Rebuilds the list from pooled widgets: hide them all, work out what to show, clone what is
// lacking, then fill from the front. With five packages, two of them bought, and one widget in the
// pool, two clones are made and three widgets show.
void ShopList::Refresh() {
    // Has to come before the pool is used, since the pair mode's list gathers its ready-made
    // widgets here and NewWidget copies the first of them.
    Prepare();
    for (const Ref<Node>& widget : pool) widget->SetActive(false);
    todayShopConfig = WeeklyShop::TodayShop(mode);
    std::vector<const Match3::ShopElement*> shown;
    shownProducts.clear();
    if (const Match3::ShopConfig* shop = todayShopConfig) {
        std::vector<std::string> products;
        for (const Match3::ShopElement& element : shop->shopElements) {
            products.push_back(WeeklyShop::GetProductId(element.packageId));
        }
        // The products were pushed in the order of shopElements, so a place found here indexes
        // both lists.
        for (const size_t place : ShownPackages(products, shell::RecordOf(mode).specialIAPLimits)) {
            shown.push_back(&shop->shopElements[place]);
            shownProducts.push_back(products[place]);
        }
    }
    // The pool grows to the longest list shown so far and is not cut back; spare widgets stay
    // hidden.
    while (pool.size() < shown.size()) {
        const Ref<Node> widget = NewWidget();
        // An empty result leaves the pool's size as it was, so without the break this loop would
        // not end.
        if (!widget) {
            Log::Error("{}: no package widget to copy", GetNode().Name());
            break;
        }
        widget->SetLocalPosition({});
        widget->SetLocalScale({1, 1, 1});
        pool.push_back(widget);
    }
    // If cloning stopped early, the products without a widget are dropped: five products with
    // three widgets leave three. The loop below and SpecialPackageHandler index the pool by this
    // length.
    shownProducts.resize(std::min(shownProducts.size(), pool.size()));
    for (size_t i = 0; i < shownProducts.size(); ++i) {
        const Ref<Node>& widget = pool[i];
        widget->SetName(std::to_string(shown[i]->packageId.id));
        widget->SetActive(true);
        if (const Ref<zelto::UIIAPPackage> package = widget->Get<zelto::UIIAPPackage>()) {
            package->SetData(zelto::UserStore::Ins()->Find(shown[i]->packageId));
        }
    }
    if (emptyNote) emptyNote->SetActive(shownProducts.empty());
    AfterRefresh();
}

void FakeCountDown::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("day", day);
    f.Required("countDownTime", countDownTime);
}

void FakeCountDown::OnEnable() {
    // The task is not awaited, so enabling goes on while the new time may still be pending.
    Restart();
}

Task<> FakeCountDown::Restart() {
    // The countdowns' own timer, apart from every real deadline's.
    constexpr int kFakeCountDown = 101;
    const Ref<FakeCountDown> self(this);
    // The awaited call fills a local time and not iapTime, so it does not write into a component
    // that went away in the meantime.
    zelto::SynchronizableTime time(kFakeCountDown);
    if (IsPair(mode)) {
        co_await Ziriz2::GrowTimeHelper::UpdateTimeByDay(time, day);
    } else {
        co_await Match3::GrowTimeHandler::UpdateTimeByDay(time, kFakeCountDown, day);
    }
    // The component may be destroyed during the wait, so its members are touched only after this
    // test.
    if (!self) co_return;
    iapTime = time;
    // A deadline already past starts no countdown.
    const double left = iapTime.DiffSeconds();
    if (left > 0) countDownTime->StartWithDuration(static_cast<float>(left));
}

RestoreListener::RestoreListener(const PurchaseNotices& notices)
    : PurchaseNoticeListener(notices,
                             {{"OnRestorePurchaseBegin", Notice(&RestoreListener::OnRestorePurchaseBegin)},
                              {"OnRestorePurchaseFailed", Notice(&RestoreListener::OnRestorePurchaseFailed)},
                              {"OnRestorePurchaseSuccess", Notice(&RestoreListener::OnRestorePurchaseSuccess)}}) {}

void RestoreListener::OnRestorePurchaseBegin() {
    showsProgress = true;
    ShowProgress(true);
}

void RestoreListener::OnRestorePurchaseFailed() {
    EndProgress();
    ShowResult("Restore failed", "Something went wrong. \nPlease try again later.", false);
}

void RestoreListener::OnRestorePurchaseSuccess() {
    EndProgress();
    ShowResult("Restore success", "Process is done for all restorable items.", true);
}

void RestoreListener::OnDisable() {
    PurchaseNoticeListener::OnDisable();
    // Disabled in the middle of a restore, it takes the progress display down itself, since the
    // end notice may not reach it any more. The flag avoids a needless call when no restore is
    // running.
    if (showsProgress) EndProgress();
}

void RestoreListener::EndProgress() {
    showsProgress = false;
    ShowProgress(false);
}

void NoAdsPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("purchaseNode", purchaseNode);
}

void NoAdsPopupBase::OnShow() {
    BasePopup::OnShow();
    if (purchaseNode) purchaseNode->SetActive(isShowPurchaseNode);
    // Checked on showing too, so a player who already owns the ad removal has the popup closed
    // again at once.
    OnUpdate();
}

void NoAdsPopupBase::OnUpdate() {
    // Tested at each update, so the popup closes however the ad removal was granted.
    if (UserProperty::Vip() == 1) Hide();
}

void AllowCollect(bool allow) {
    // Without a collecting manager there is nothing to hold or release, and the call does nothing.
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(allow);
    }
}

void ReleaseOnClose(const Ref<zelto::BasePopup>& result) {
    // Lifts the hold that OnPurchaseBegin set. The handler is assigned, not added, so it replaces
    // an onHide the popup already had.
    if (result) result->onHide = {result, [] { AllowCollect(true); }};
}

// Grants the "vip" bonus when the bought product is the ad removal. With no catalogue, no such
// package or another product it returns without a grant.
void CheckNoAdsPackage(const std::vector<Match3::BonusConfig>& bonusConfigs, const std::string& productId,
                       const ShellMode& mode) {
    // The removal of ads is the catalogue's first package bought once.
    const zelto::IAPPackageAsset* catalogue = zelto::IAPPackageAsset::Ins();
    if (!catalogue) return;
    const zelto::IAPPackage* noAds = nullptr;
    for (const zelto::IAPPackage* package : catalogue->Datas()) {
        if (package->type == platform::ProductType::NonConsumable) {
            noAds = package;
            break;
        }
    }
    if (!noAds || noAds->productId != productId) return;
    for (const Match3::BonusConfig& bonus : bonusConfigs) {
        // Only the first bonus of this name is granted, even if the config lists it again.
        if (bonus.name != "vip") continue;
        zelto::RewardConsumer::ConsumeReward(bonus.rewardDetail, 1, "iap", std::string(mode.word));
        break;
    }
    Log::Info("Add Bonus For No Ads Packaged");
}

} // namespace tilematch::shop

namespace Ziriz2 {

REGISTER_CLASS(SetWeeklyShop);
REGISTER_CLASS(ShopInWeekHandler);
REGISTER_CLASS(UIFakeCountDown);
REGISTER_CLASS(ShopCoinPopup);
REGISTER_CLASS(NoAdsPopup);
REGISTER_CLASS(UIRemoveAdsButton);
REGISTER_CLASS(UIPurchase);

void SetWeeklyShop::SetTodayGroup() {
    tilematch::shop::WeeklyShop::SetTodayGroup(tilematch::kZiriz2Shell);
}

void SetWeeklyShop::OnStart() {
    tilematch::shop::WeeklyShop::PickAtBoot(tilematch::kZiriz2Shell);
}

const Match3::ShopConfig* SetWeeklyShop::GetShop(std::string_view shopName) {
    return tilematch::shop::WeeklyShop::GetShop(tilematch::kZiriz2Shell, shopName);
}

const Match3::ShopConfig* SetWeeklyShop::TodayShop() {
    return tilematch::shop::WeeklyShop::TodayShop(tilematch::kZiriz2Shell);
}

ShopInWeekHandler::ShopInWeekHandler() : ShopList(tilematch::kZiriz2Shell) {}

std::string ShopInWeekHandler::GetProductId(const zelto::IAPPackageId& packageId) {
    return tilematch::shop::WeeklyShop::GetProductId(packageId);
}

void ShopInWeekHandler::Prepare() {
    // Gathered once only: a second pass would add the same children and the clones again, and two
    // entries of the pool would then drive one widget.
    if (collected) return;
    collected = true;
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->Get<zelto::UIIAPPackage>()) pool.push_back(child);
    }
}

Ref<Node> ShopInWeekHandler::NewWidget() {
    // A ready-made child is the only template here, so with none under this node Refresh logs its
    // error and shows no packages.
    if (pool.empty()) return {};
    return Clone(pool.front(), NodeRef(&GetNode()), Activation::Inactive);
}

UIFakeCountDown::UIFakeCountDown() : FakeCountDown(tilematch::kZiriz2Shell) {}

Ref<ShopCoinPopup> ShopCoinPopup::Show(bool) {
    // The pair mode's coin shop never opens.
    return {};
}

Ref<ShopCoinPopup> ShopCoinPopup::Open(bool isShopIngame) {
    // ins is not set here but in OnShow, so Dismiss has nothing to hide before the popup has
    // reached that point.
    return ShowWithParamsAndMethod<ShopCoinPopup>("ShopCoin", zelto::PopupShowMethod::NO_QUEUE, isShopIngame);
}

void ShopCoinPopup::Dismiss() {
    if (ins) ins->Hide();
    ins = nullptr;
}

void ShopCoinPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("scroll", scroll);
}

void ShopCoinPopup::OnEnable() {
    PurchaseHandler::state.onPurchaseSuccess.Add(this, &ShopCoinPopup::OnPurchaseComplete);
}

void ShopCoinPopup::OnDisable() {
    PurchaseHandler::state.onPurchaseSuccess.Remove(this);
}

void ShopCoinPopup::OnShow() {
    BasePopup::OnShow();
    ins = this;
    // The list holds still while the popup flies in.
    if (scroll) scroll->SetEnabled(false);
}

void ShopCoinPopup::OnShowDone() {
    BasePopup::OnShowDone();
    // Gives back the scrolling that OnShow turned off.
    if (scroll) scroll->SetEnabled(true);
}

void ShopCoinPopup::OnPurchaseComplete() {
    if (!isShopIngame) Hide();
}

void ShopCoinPopup::OnHide() {
    BasePopup::OnHide();
    if (ins.Get() == this) ins = nullptr;
}

Ref<NoAdsPopup> NoAdsPopup::Show(bool isShowPurchaseNode) {
    return ShowWithParamsAndMethod<NoAdsPopup>("NoAds", zelto::PopupShowMethod::NO_QUEUE, isShowPurchaseNode);
}

void UIRemoveAdsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("isShowPurchase", isShowPurchase);
    f.Optional("layoutElement", layoutElement);
    f.Action("ButtonHandler", &UIRemoveAdsButton::ButtonHandler);
}

// Read again at each update, so the button can come back as well as go, unlike the triple mode's,
// which only hides.
bool UIRemoveAdsButton::IsShown() const {
    return UserProperty::Vip() == 0 && RemoteConfigManager::IsShopActive();
}

void UIRemoveAdsButton::OnEnable() {
    OnUpdate();
}

void UIRemoveAdsButton::OnUpdate() {
    if (!_button) {
        // Inactive nodes are searched too, since the button may start hidden. Until one is found,
        // each update looks again and changes nothing.
        _button = GetNode().GetInChildren<Button>(Search::IncludeInactive);
        if (!_button) return;
    }
    const bool shown = IsShown();
    // An update without a change ends here, so the layout cell is switched only together with the
    // button.
    if (_button->GetNode().IsActiveSelf() == shown) return;
    _button->GetNode().SetActive(shown);
    if (layoutElement) layoutElement->SetIgnoreLayout(!shown);
}

REGISTER_CLASS(UIRestorePurchase);

UIRestorePurchase::UIRestorePurchase() : RestoreListener(PurchaseNoticesOf()) {}

void UIRestorePurchase::ShowProgress(bool running) {
    if (running) {
        WaitingPopup::Show();
    } else {
        WaitingPopup::Dismiss();
    }
}

void UIRestorePurchase::ShowResult(std::string title, std::string mess, bool success) {
    PurchasePopup::Show(std::move(title), std::move(mess), success, false);
}

std::string UIPurchase::GetProductId(const zelto::IAPPackageId& packageId) const {
    return tilematch::shop::WeeklyShop::GetProductId(packageId);
}

UIPurchase::UIPurchase()
    : PurchaseNoticeListener(PurchaseNoticesOf(), {{"OnPurchaseBegin", Notice(&UIPurchase::OnPurchaseBegin)},
                                                   {"OnPurchaseFailed", Notice(&UIPurchase::OnPurchaseFailed)},
                                                   {"OnPurchaseCompleted", Notice(&UIPurchase::OnPurchaseCompleted)}}) {
}

void UIPurchase::OnPurchaseBegin() {
    // Held until a cancel or the closing of the result popup allows collecting again, as in the
    // triple mode.
    tilematch::shop::AllowCollect(false);
    LoadingBuyPopup::Show();
}

void UIPurchase::OnPurchaseFailed() {
    LoadingBuyPopup::Dismiss();
    if (!zelto::IsFault(PurchaseHandler::state.failure)) return tilematch::shop::AllowCollect(true);
    tilematch::shop::ReleaseOnClose(PurchasePopup::Show(
        "Purchase failed", "Something went wrong with your purchase.\nPlease try again!", false, false));
}

// The purchase is recorded and the ad removal granted before the result popup opens, so both are
// done by the time the player closes it.
void UIPurchase::OnPurchaseCompleted() {
    LoadingBuyPopup::Dismiss();
    const std::string& id = PurchaseHandler::state.iapIdIsBuying;
    // The shop's list and the offer follow when the result closes.
    tilematch::shop::WeeklyShop::RecordPurchase(tilematch::kZiriz2Shell, id);
    if (const MatchGameConfig* config = MatchGameConfig::Ins()) {
        tilematch::shop::CheckNoAdsPackage(config->bonusConfigs, id, tilematch::kZiriz2Shell);
    }
    tilematch::shop::ReleaseOnClose(PurchasePopup::Show("Thank you", "Item was successfully purchased.", true, true));
}

} // namespace Ziriz2
