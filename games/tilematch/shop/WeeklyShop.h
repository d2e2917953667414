// The triple mode's shop of the day: the group chosen once a run by the UTC weekday, its list of store packages less
// those bought in this offer period, and the mode's purchase listener, which hears purchases only while the mode's
// home is up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async/Task.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/config/Match3GameConfig.h"

namespace tilematch {
struct ShellMode;
}
namespace zelto {
class UICountDownTime;
}

namespace tilematch::shop {

void AllowCollect(bool allow);
// The held reward flights go once the result closes, whichever result it is.
void ReleaseOnClose(const Ref<zelto::BasePopup>& result);
// The removal of ads bought: the "vip" bonus of the mode's settings, once for the purchase.
void CheckNoAdsPackage(const std::vector<Match3::BonusConfig>& bonusConfigs, const std::string& productId,
                       const ShellMode& mode);

} // namespace tilematch::shop

namespace Match3 {

// The store group of the mode's packages, made when its shop or piggy bank first opens.
inline constexpr int kTriplePackages = 7100;

class SetWeeklyShop {
public:
    // Picks the day's group, once a run, and saves it.
    static void SetTodayGroup();
    static const ShopConfig* GetShop(std::string_view shopName);
    // The day's group, chosen first if need be; null when none has its name.
    static const ShopConfig* TodayShop();
    // The store product of a package; empty for none.
    static std::string GetProductId(const zelto::IAPPackageId& packageId);
    // Whether the product belongs to the day's shop; a bought one leaves the list until the offer period ends.
    static bool RecordPurchase(std::string_view productId);

private:
    static inline bool chosen = false;
};

// The list of the day's packages: a copy of its hidden template for each, named by the package's id.
class UICustomShop : public Component {
public:
    void Refresh();
    // The package just bought leaves the list as its result popup closes.
    void SpecialPackageHandler();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> iapPackagePrefab;
    Ref<Node> emptyNote;
    // The coins for a rewarded ad, there from the level that shows rewarded ads.
    Ref<Node> coinRewardAdsNode;
    std::vector<Ref<Node>> uiSpecialIAPPackages;
    // The product of each shown widget, in the pool's order.
    std::vector<std::string> shownProducts;
};

// Counts down to the start of the day `day` days on: with 1, the day's offers' end at the next midnight. Each enable
// sets the deadline anew.
class UIFakeCountDownTime : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    Task<> Restart();

    int day = 1;
    Ref<zelto::UICountDownTime> countDownTime;
    zelto::SynchronizableTime iapTime;
};

// "ShopCoin": the day's shop. Opened from the home it closes after a purchase; opened in a level it stays.
class ShopCoinPopup : public zelto::BasePopup {
public:
    static Ref<ShopCoinPopup> Show(bool isShopIngame = false);
    static Ref<ShopCoinPopup> Ins() { return ins; }
    static void Dismiss();
    void SetParams(bool ingame) { isShopIngame = ingame; }
    void OnPurchaseComplete();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHide() override;

    static inline Ref<ShopCoinPopup> ins;
    bool isShopIngame = false;
};

// The home's shop button.
class UIShopButton : public Component {
public:
    void ButtonHandler() { ShopCoinPopup::Show(); }
    void Describe(Fields& f) override;
};

// The mode's purchase listener: the piggy's safes pay the bank, the day's packages leave its list, and the open shop
// redraws. It stands on the home, so a purchase made in another game changes nothing here.
class UIPurchase : public zelto::BaseIAPPurchaseHandler {
public:
    // The removal of ads bought: the "vip" bonus of the settings, once for the purchase.
    static void CheckNoAdsPackage(const std::string& productId);

protected:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
};

// The shop's restore of earlier purchases: a loading mark while it runs, then "Restore success" or "Restore failed".
// The restored products pay through the purchase listener, as bought ones do.
class UIRestorePurchase : public zelto::BaseIAPPurchaseHandler {
public:
    void Describe(Fields& f) override;

    Ref<Node> loadingNode;

protected:
    void OnPurchaseBegin() override {}
    void OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) override {}
    void OnPurchaseCompleted(const zelto::Product&) override {}
    void OnRestorePurchaseBegin() override;
    void OnRestorePurchaseFailed() override;
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override;
};

} // namespace Match3

namespace Match3 {

// "NoAds": the removal of ads, its purchase shown or not. Once ads are gone it closes itself.
class NoAdsPopup : public zelto::BasePopup {
public:
    static Ref<NoAdsPopup> Show(bool isShowPurchaseNode = true);
    void SetParams(bool showPurchase) { isShowPurchaseNode = showPurchase; }
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnUpdate() override;

    Ref<Node> purchaseNode;
    bool isShowPurchaseNode = true;
};

// The home's remove-ads button, there only while the player sees ads.
class UIRemoveAdsButton : public Component {
public:
    void ButtonHandler() { NoAdsPopup::Show(true); }
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

} // namespace Match3

namespace Ziriz2 {

// The pair mode's purchase listener: the removal of ads pays its bonus and the result shows in the mode's own popup.
// It stands on the pair's home, so a purchase made in another game changes nothing here.
class UIPurchase : public zelto::BaseIAPPurchaseHandler {
protected:
    void OnPurchaseBegin() override;
    void OnPurchaseFailed(const zelto::Product* product, zelto::PurchaseFailureReason reason) override;
    void OnPurchaseCompleted(const zelto::Product& product) override;
};

} // namespace Ziriz2
