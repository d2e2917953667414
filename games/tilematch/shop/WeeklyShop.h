// The matching modes' shop of the day: the group chosen once a run by the UTC weekday, its list of store packages less
// those bought in this offer period, the countdown to the day's new offers, and each mode's purchase listener, which
// hears purchases only while the mode's home is up. One implementation; each mode's classes name its record, its
// store group and its way of growing its list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async/Task.h"
#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/shop/PurchasePopup.h"

inline namespace engine {
class Button;
class LayoutElement;
class ScrollView;
} // namespace engine
namespace tilematch {
struct ShellMode;
}
namespace zelto {
class UICountDownTime;
}

namespace tilematch::shop {

struct PurchaseState;

void AllowCollect(bool allow);
// The held reward flights go once the result closes, whichever result it is.
void ReleaseOnClose(const Ref<zelto::BasePopup>& result);
// The removal of ads bought: the "vip" bonus of the mode's settings, once for the purchase.
void CheckNoAdsPackage(const std::vector<Match3::BonusConfig>& bonusConfigs, const std::string& productId,
                       const ShellMode& mode);

// What a mode keeps of its purchases for the app's run.
PurchaseState& StateOf(const ShellMode& mode);

// The day's group of a mode.
struct WeeklyShop {
    // Picks the day's group, once a run, and saves it.
    static void SetTodayGroup(const ShellMode& mode);
    // The boot's pick: made on a record the player already has. A player new to the mode gets it on first use, since
    // making the record at the boot would draw its tile pools from the rules' random stream.
    static void PickAtBoot(const ShellMode& mode);
    static const Match3::ShopConfig* GetShop(const ShellMode& mode, std::string_view shopName);
    // The day's group, chosen first if need be; null when none has its name.
    static const Match3::ShopConfig* TodayShop(const ShellMode& mode);
    // The store product of a package; empty for none.
    static std::string GetProductId(const zelto::IAPPackageId& packageId);
    // Whether the product belongs to the day's shop; a bought one leaves the list until the offer period ends, and a
    // purchase while the offer is due starts that period, which ends with the day.
    static bool RecordPurchase(const ShellMode& mode, std::string_view productId);
};

// The list of the day's packages, each a store package widget named by its package's id, less those bought in this
// offer period. Its pool of widgets grows and never shrinks.
class ShopList : public Component {
public:
    void Refresh();
    // The package just bought leaves the list as its result popup closes.
    void SpecialPackageHandler();
    void Describe(Fields& f) override;

protected:
    explicit ShopList(const ShellMode& mode) : mode(mode) {}

    void OnEnable() override;
    void OnDisable() override;
    // Before the pool is used: the mode's template and the widgets it starts with.
    virtual void Prepare() {}
    // A new widget for the pool, inactive under the list; none when the mode has nothing to copy.
    virtual Ref<Node> NewWidget() = 0;
    // The mode's own rows beside the packages.
    virtual void AfterRefresh() {}

    std::vector<Ref<Node>> pool;

private:
    const ShellMode& mode;
    // The group being shown.
    const Match3::ShopConfig* todayShopConfig = nullptr;
    Ref<Node> emptyNote;
    // The product of each shown widget, in the pool's order.
    std::vector<std::string> shownProducts;
};

// Counts down to the start of the day `day` days on: with 1, the day's offers' end at the next midnight. Each enable
// sets the deadline anew, under the mode's timer key.
class FakeCountDown : public Component {
public:
    void Describe(Fields& f) override;

protected:
    explicit FakeCountDown(const ShellMode& mode) : mode(mode) {}

private:
    void OnEnable() override;
    Task<> Restart();

    const ShellMode& mode;
    int day = 1;
    Ref<zelto::UICountDownTime> countDownTime;
    zelto::SynchronizableTime iapTime;
};

// The shop's restore of earlier purchases: the mode's mark while it runs, then "Restore success" or "Restore failed".
// The restored products pay through the purchase listener, as bought ones do. A shop that closes or slides away while
// the restore runs takes its mark down with it: nothing hears the restore's end for it, and the waiting popup would
// stand over the screen for good.
class RestoreListener : public PurchaseNoticeListener {
public:
    void OnRestorePurchaseBegin();
    void OnRestorePurchaseFailed();
    void OnRestorePurchaseSuccess();

protected:
    explicit RestoreListener(const PurchaseNotices& notices);

    void OnDisable() override;
    virtual void ShowProgress(bool running) = 0;
    // In the mode's result popup.
    virtual void ShowResult(std::string title, std::string mess, bool success) = 0;

private:
    void EndProgress();

    bool showsProgress = false;
};

// The removal of ads, its purchase shown or not. Once ads are gone it closes itself.
class NoAdsPopupBase : public zelto::BasePopup {
public:
    void SetParams(bool showPurchase) { isShowPurchaseNode = showPurchase; }
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnUpdate() override;

    Ref<Node> purchaseNode;
    bool isShowPurchaseNode = true;
};

} // namespace tilematch::shop

namespace Match3 {

// The store group of the mode's packages, sold for Coin.
inline constexpr int kTriplePackages = 7100;

// On the mode's lasting "GameController" node: picks the day's group as it starts.
class SetWeeklyShop : public Component {
public:
    static void SetTodayGroup();
    static const ShopConfig* GetShop(std::string_view shopName);
    static const ShopConfig* TodayShop();
    static std::string GetProductId(const zelto::IAPPackageId& packageId);
    static bool RecordPurchase(std::string_view productId);

private:
    void OnStart() override;
};

// The list of the day's packages: a copy of its hidden template for each.
class UICustomShop : public tilematch::shop::ShopList {
public:
    UICustomShop();
    void Describe(Fields& f) override;

private:
    void Prepare() override;
    Ref<Node> NewWidget() override;
    void AfterRefresh() override;

    Ref<Node> iapPackagePrefab;
    // The coins for a rewarded ad, there from the level that shows rewarded ads.
    Ref<Node> coinRewardAdsNode;
};

class UIFakeCountDownTime : public tilematch::shop::FakeCountDown {
public:
    UIFakeCountDownTime();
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
class UIPurchase : public tilematch::shop::PurchaseNoticeListener {
public:
    UIPurchase();
    // The removal of ads bought: the "vip" bonus of the settings, once for the purchase.
    static void CheckNoAdsPackage(const std::string& productId);

    // The broker's notices of the purchase handler.
    void OnPurchaseBegin();
    void OnPurchaseFailed();
    void OnPurchaseCompleted();
};

// The shop's restore: a loading mark while it runs.
class UIRestorePurchase : public tilematch::shop::RestoreListener {
public:
    UIRestorePurchase();
    void Describe(Fields& f) override;

    Ref<Node> loadingNode;

private:
    void ShowProgress(bool running) override;
    void ShowResult(std::string title, std::string mess, bool success) override;
};

} // namespace Match3

namespace Match3 {

// "NoAds": the removal of ads, its purchase shown or not.
class NoAdsPopup : public tilematch::shop::NoAdsPopupBase {
public:
    static Ref<NoAdsPopup> Show(bool isShowPurchaseNode = true);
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

// The pair mode's own packages, sold for Cash.
inline constexpr int kPairPackages = 7200;

// On the mode's lasting "GameController" node: picks the day's group as it starts.
class SetWeeklyShop : public Component {
public:
    static void SetTodayGroup();
    static const Match3::ShopConfig* GetShop(std::string_view shopName);
    static const Match3::ShopConfig* TodayShop();

private:
    void OnStart() override;
};

// The pair's list of the day's packages: its pool starts with the widgets laid out under it, collected once when the
// list first shows, and grows by copies of the first of them.
class ShopInWeekHandler : public tilematch::shop::ShopList {
public:
    ShopInWeekHandler();
    // The store product of a package; empty for none.
    static std::string GetProductId(const zelto::IAPPackageId& packageId);

private:
    void Prepare() override;
    Ref<Node> NewWidget() override;

    bool collected = false;
};

class UIFakeCountDown : public tilematch::shop::FakeCountDown {
public:
    UIFakeCountDown();
};

// The pair's coin shop never opens: `Show` does nothing. Opened some other way, it closes after a good purchase
// unless it was opened in a level, as the triple mode's does.
class ShopCoinPopup : public zelto::BasePopup {
public:
    static Ref<ShopCoinPopup> Show(bool isShopIngame = false);
    // The layout itself, for the developer's bench: no flow of the mode opens it.
    static Ref<ShopCoinPopup> Open(bool isShopIngame);
    static Ref<ShopCoinPopup> Ins() { return ins; }
    static void Dismiss();
    void SetParams(bool ingame) { isShopIngame = ingame; }
    void OnPurchaseComplete();
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;

    static inline Ref<ShopCoinPopup> ins;
    Ref<ScrollView> scroll;
    bool isShopIngame = false;
};

// "NoAds" of the pair mode.
class NoAdsPopup : public tilematch::shop::NoAdsPopupBase {
public:
    static Ref<NoAdsPopup> Show(bool isShowPurchaseNode = true);
};

// The pair home's remove-ads button: there while the player sees ads and the mode's shop is on. Its button is found
// among its children on first use.
class UIRemoveAdsButton : public Component {
public:
    void ButtonHandler() { NoAdsPopup::Show(isShowPurchase); }
    void Describe(Fields& f) override;
    bool IsShown() const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Button> _button;
    bool isShowPurchase = true;
    // Its cell, which takes no room in the row while the button is away.
    Ref<LayoutElement> layoutElement;
};

// The pair shop's restore: the mode's waiting popup while it runs.
class UIRestorePurchase : public tilematch::shop::RestoreListener {
public:
    UIRestorePurchase();

private:
    void ShowProgress(bool running) override;
    void ShowResult(std::string title, std::string mess, bool success) override;
};

// The pair mode's purchase listener: a package of the day's shop leaves its list for the offer period, the removal
// of ads pays its bonus, and the result shows in the mode's own popup. It stands on the pair's home, so a purchase
// made in another game changes nothing here.
class UIPurchase : public tilematch::shop::PurchaseNoticeListener {
public:
    UIPurchase();
    std::string GetProductId(const zelto::IAPPackageId& packageId) const;

    // The broker's notices of the purchase handler.
    void OnPurchaseBegin();
    void OnPurchaseFailed();
    void OnPurchaseCompleted();
};

} // namespace Ziriz2
