#include "games/tilematch/shop/WeeklyShop.h"

#include "app/shell/loading/LoadingBuyPopup.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/popups/PurchaseFailDialog.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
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
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/ShopRules.h"
#include "games/tilematch/shop/SpecialOffer.h"

namespace Match3 {
REGISTER_CLASS(UICustomShop);
REGISTER_CLASS(ShopCoinPopup);
REGISTER_CLASS(UIShopButton);
REGISTER_CLASS(UIPurchase);
REGISTER_CLASS(NoAdsPopup);
REGISTER_CLASS(UIRemoveAdsButton);

const ShopConfig* SetWeeklyShop::GetShop(std::string_view shopName) {
    for (const ShopConfig& shop : Match3GameConfig::Ins()->shopConfigs) {
        if (shop.name == shopName) return &shop;
    }
    return nullptr;
}

void SetWeeklyShop::SetTodayGroup() {
    chosen = true;
    const std::string_view name =
        tilematch::shop::TodayShopName(Calendar::UtcNow(), RemoteConfigManager::GetBool("Show_all_IAP", false));
    const ShopConfig* shop = GetShop(name);
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    save->todayShop = shop ? shop->name : std::string();
    save->Save();
    Log::Info("Today Shop Name: {}", save->todayShop);
}

const ShopConfig* SetWeeklyShop::TodayShop() {
    if (!chosen) SetTodayGroup();
    const std::string& name = Match3SaveData::Ins()->todayShop;
    return name.empty() ? nullptr : GetShop(name);
}

std::string SetWeeklyShop::GetProductId(const zelto::IAPPackageId& packageId) {
    return PurchaseHandler::GetProductId(packageId);
}

bool SetWeeklyShop::RecordPurchase(std::string_view productId) {
    const ShopConfig* shop = TodayShop();
    if (!shop || productId.empty()) return false;
    bool inShop = false;
    for (const ShopElement& element : shop->shopElements)
        inShop = inShop || GetProductId(element.packageId) == productId;
    if (!inShop) return false;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    std::vector<std::string>& limits = save->specialIAPLimits;
    if (std::ranges::find(limits, productId) == limits.end()) limits.emplace_back(productId);
    // A purchase while the offer is due starts the period, which ends with the day.
    if (tilematch::shop::OfferDue(save->showSpecialOfferTime.DiffSeconds())) {
        save->showSpecialOfferTime.UpdateTimeByDay(save->TimeKey(KeyTimeDefine::kShowSpecialOffer), 1);
    }
    save->Save();
    return true;
}

void UICustomShop::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("iapPackagePrefab", iapPackagePrefab);
    f.Optional("emptyNote", emptyNote);
    f.Optional("coinRewardAdsNode", coinRewardAdsNode);
}

void UICustomShop::OnEnable() {
    PurchaseHandler::state.onPurchaseSuccess.Add(this, &UICustomShop::SpecialPackageHandler);
    Refresh();
}

void UICustomShop::OnDisable() {
    PurchaseHandler::state.onPurchaseSuccess.Remove(this);
}

void UICustomShop::SpecialPackageHandler() {
    const std::string& bought = PurchaseHandler::state.iapIdIsBuying;
    if (bought.empty()) return;
    for (size_t i = 0; i < shownProducts.size(); ++i) {
        if (shownProducts[i] != bought || !uiSpecialIAPPackages[i]->IsActive()) continue;
        uiSpecialIAPPackages[i]->SetActive(false);
        break;
    }
    if (emptyNote) {
        const bool anyShown =
            std::ranges::any_of(uiSpecialIAPPackages, [](const Ref<Node>& widget) { return widget->IsActive(); });
        emptyNote->SetActive(!anyShown);
    }
}

void UICustomShop::Refresh() {
    zelto::UserStore::Ins()->CreateOnDemand(kTriplePackages);
    iapPackagePrefab->SetActive(false);
    for (const Ref<Node>& widget : uiSpecialIAPPackages) widget->SetActive(false);
    const ShopConfig* shop = SetWeeklyShop::TodayShop();
    std::vector<const ShopElement*> shown;
    shownProducts.clear();
    if (shop) {
        std::vector<std::string> products;
        for (const ShopElement& element : shop->shopElements) {
            products.push_back(SetWeeklyShop::GetProductId(element.packageId));
        }
        for (const size_t place : tilematch::shop::ShownPackages(products, Match3SaveData::Ins()->specialIAPLimits)) {
            shown.push_back(&shop->shopElements[place]);
            shownProducts.push_back(products[place]);
        }
    }
    while (uiSpecialIAPPackages.size() < shown.size()) {
        uiSpecialIAPPackages.push_back(Clone(iapPackagePrefab, NodeRef(&GetNode()), Activation::Inactive));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const Ref<Node>& widget = uiSpecialIAPPackages[i];
        widget->SetName(std::to_string(shown[i]->packageId.id));
        widget->SetActive(true);
        if (const Ref<zelto::UIIAPPackage> package = widget->Get<zelto::UIIAPPackage>()) {
            package->SetData(zelto::UserStore::Ins()->Find(shown[i]->packageId));
        }
    }
    if (emptyNote) emptyNote->SetActive(shown.empty());
    if (coinRewardAdsNode) {
        const int showAt =
            zelto::RemoteConfig::GetInt("rewarded_ads_show_level", zelto::ads::Ads::Config().rewardedAds.showAtLevel);
        coinRewardAdsNode->SetActive(UserProperty::Match3Level() >= showAt);
    }
}

REGISTER_CLASS(UIFakeCountDownTime);

void UIFakeCountDownTime::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("day", day);
    f.Required("countDownTime", countDownTime);
}

void UIFakeCountDownTime::OnEnable() {
    Restart();
}

Task<> UIFakeCountDownTime::Restart() {
    // The fake countdowns' own timer, apart from every real deadline's.
    constexpr int kFakeCountDown = 101;
    const Ref<UIFakeCountDownTime> self(this);
    zelto::SynchronizableTime time(kFakeCountDown);
    co_await GrowTimeHandler::UpdateTimeByDay(time, kFakeCountDown, day);
    if (!self) co_return;
    iapTime = time;
    // A deadline already past starts no countdown.
    const double left = iapTime.DiffSeconds();
    if (left > 0) countDownTime->StartWithDuration(static_cast<float>(left));
}

Ref<ShopCoinPopup> ShopCoinPopup::Show(bool isShopIngame) {
    ins = ShowWithParamsAndMethod<ShopCoinPopup>("ShopCoin", zelto::PopupShowMethod::NO_QUEUE, isShopIngame);
    return ins;
}

void ShopCoinPopup::Dismiss() {
    if (ins) ins->Hide();
    ins = nullptr;
}

void ShopCoinPopup::OnEnable() {
    PurchaseHandler::state.onPurchaseSuccess.Add(this, &ShopCoinPopup::OnPurchaseComplete);
}

void ShopCoinPopup::OnDisable() {
    PurchaseHandler::state.onPurchaseSuccess.Remove(this);
}

void ShopCoinPopup::OnPurchaseComplete() {
    if (!isShopIngame) Hide();
}

void ShopCoinPopup::OnHide() {
    BasePopup::OnHide();
    if (ins.Get() == this) ins = nullptr;
}

void UIShopButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIShopButton::ButtonHandler);
}

Ref<NoAdsPopup> NoAdsPopup::Show(bool isShowPurchaseNode) {
    return ShowWithParamsAndMethod<NoAdsPopup>("NoAds", zelto::PopupShowMethod::NO_QUEUE, isShowPurchaseNode);
}

void NoAdsPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("purchaseNode", purchaseNode);
}

void NoAdsPopup::OnShow() {
    BasePopup::OnShow();
    if (purchaseNode) purchaseNode->SetActive(isShowPurchaseNode);
    OnUpdate();
}

void NoAdsPopup::OnUpdate() {
    if (UserProperty::Vip() == 1) Hide();
}

void UIRemoveAdsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIRemoveAdsButton::ButtonHandler);
}

void UIRemoveAdsButton::OnEnable() {
    OnUpdate();
}

void UIRemoveAdsButton::OnUpdate() {
    // The removal of ads is bought once; its button goes with it.
    if (UserProperty::Vip() == 1 && GetNode().Parent()) GetNode().Parent()->SetActive(false);
}

void UIPurchase::CheckNoAdsPackage(const std::string& productId) {
    if (const Match3GameConfig* config = Match3GameConfig::Ins()) {
        tilematch::shop::CheckNoAdsPackage(config->bonusConfigs, productId, tilematch::kMatch3Shell);
    }
}

using tilematch::shop::AllowCollect;
using tilematch::shop::ReleaseOnClose;

void UIPurchase::OnPurchaseBegin() {
    PurchaseHandler::state.iapIdIsBuying.clear();
    // The bought rewards wait for the result popup to close before they fly.
    AllowCollect(false);
    LoadingBuyPopup::Show();
}

void UIPurchase::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
    ReleaseOnClose(PurchasePopup::Show("Purchase failed", "Something went wrong with your purchase.\nPlease try again!",
                                       false, false));
}

void UIPurchase::OnPurchaseCompleted(const zelto::Product& product) {
    LoadingBuyPopup::Dismiss();
    const std::string& id = product.definition.storeSpecificId;
    PurchaseHandler::state.iapIdIsBuying = id;
    // The shop's list and the offer follow when the result closes.
    SetWeeklyShop::RecordPurchase(id);
    CheckNoAdsPackage(id);
    if (Feature::Piggy::PiggyManager::OnPurchase(id)) Feature::Piggy::PiggyPopup::Dismiss();
    ReleaseOnClose(PurchasePopup::Show("Thank you", "Item was successfully purchased.", true, true));
}

REGISTER_CLASS(UIRestorePurchase);

void UIRestorePurchase::Describe(Fields& f) {
    BaseIAPPurchaseHandler::Describe(f);
    f.Optional("loadingNode", loadingNode);
}

void UIRestorePurchase::OnRestorePurchaseBegin() {
    if (loadingNode) loadingNode->SetActive(true);
}

void UIRestorePurchase::OnRestorePurchaseFailed() {
    if (loadingNode) loadingNode->SetActive(false);
    PurchaseFailDialog::Show();
    PurchasePopup::Show("Restore failed", "Something went wrong. \nPlease try again later.", false, false);
}

void UIRestorePurchase::OnRestorePurchaseSuccess(int) {
    if (loadingNode) loadingNode->SetActive(false);
    PurchasePopup::Show("Restore success", "Process is done for all restorable items.", true, false);
}

} // namespace Match3

namespace tilematch::shop {

void AllowCollect(bool allow) {
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(allow);
    }
}

void ReleaseOnClose(const Ref<zelto::BasePopup>& result) {
    if (result) result->onHide = {result, [] { AllowCollect(true); }};
}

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
        if (bonus.name != "vip") continue;
        zelto::RewardConsumer::ConsumeReward(bonus.rewardDetail, 1, "iap", std::string(mode.word));
        break;
    }
    Log::Info("Add Bonus For No Ads Packaged");
}

} // namespace tilematch::shop

namespace Ziriz2 {

REGISTER_CLASS(UIPurchase);

void UIPurchase::OnPurchaseBegin() {
    PurchaseHandler::state.iapIdIsBuying.clear();
    tilematch::shop::AllowCollect(false);
    LoadingBuyPopup::Show();
}

void UIPurchase::OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) {
    LoadingBuyPopup::Dismiss();
    PurchaseFailDialog::Show();
    tilematch::shop::ReleaseOnClose(PurchasePopup::Show(
        "Purchase failed", "Something went wrong with your purchase.\nPlease try again!", false, false));
}

void UIPurchase::OnPurchaseCompleted(const zelto::Product& product) {
    LoadingBuyPopup::Dismiss();
    const std::string& id = product.definition.storeSpecificId;
    PurchaseHandler::state.iapIdIsBuying = id;
    if (const MatchGameConfig* config = MatchGameConfig::Ins()) {
        tilematch::shop::CheckNoAdsPackage(config->bonusConfigs, id, tilematch::kZiriz2Shell);
    }
    tilematch::shop::ReleaseOnClose(PurchasePopup::Show("Thank you", "Item was successfully purchased.", true, true));
}

} // namespace Ziriz2
