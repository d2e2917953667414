/*
 * Fills the popup from one booster and sells it along two paths. Both paths set buyAmount and then
 * go through HandlerBuyBooster, which adds the boosters, reports the purchase and may hide the
 * popup; only the coin path also takes Cash. The popup listens to the Cash balance from OnShow to
 * OnHide, so the colour of the price follows the balance while it is open.
 */
#include "games/watersort/boosters/ShopBoosterPopup.h"

#include "app/shell/player/Currencies.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(ShopBoosterPopup);

namespace {

// The mode's name in its analytics, also the source content of a booster bought.
constexpr std::string_view WaterSortMode = "WATER_SORT";

} // namespace

Ref<ShopBoosterPopup> ShopBoosterPopup::Show(const Ref<Booster>& booster) {
    const Ref<ShopBoosterPopup> popup = BasePopup::Show<ShopBoosterPopup>(PopupName, zelto::PopupShowMethod::NO_QUEUE);
    // No popup may come back, and the caller then gets null. Setting the booster here and filling
    // again in OnShow covers both orders, whether OnShow has already run or is still to come.
    if (popup) {
        popup->currentBooster = booster;
        popup->SetData(booster);
    }
    return popup;
}

void ShopBoosterPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("nativeAds", nativeAds);
    f.Optional("boosterIcon", boosterIcon);
    f.Optional("descriptionText", descriptionText);
    f.Optional("buyWithCoinButton", buyWithCoinButton);
    f.Optional("coinCostText", coinCostText);
    f.Optional("amountByCoinText", amountByCoinText);
    f.Optional("buyWithAdsButton", buyWithAdsButton);
    f.Optional("amountByAdsText", amountByAdsText);
    f.Optional("prefixX", prefixX);
    f.Optional("hideAfterBuy", hideAfterBuy);
    f.Optional("trackingBuy", trackingBuy);
    f.Optional("trackingName", trackingName);
}

void ShopBoosterPopup::OnStart() {
    BasePopup::OnStart();
    if (buyWithCoinButton) buyWithCoinButton->onClick.Add(this, &ShopBoosterPopup::OnBuyWithCoin);
    if (buyWithAdsButton) buyWithAdsButton->onAdsRewarded.Add(this, &ShopBoosterPopup::OnBuyWithAds);
}

void ShopBoosterPopup::OnShow() {
    BasePopup::OnShow();
    Cash::Subscribe(this, &ShopBoosterPopup::OnCoinUpdated);
    // Needed beside SetData, which returns early without a booster; the price then still shows as
    // 0.
    OnCoinUpdated();
    SetData(currentBooster);
}

void ShopBoosterPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (nativeAds) nativeAds->Show();
}

void ShopBoosterPopup::OnWillHide() {
    // The ad goes before the base class starts hiding the popup, mirroring OnShowDone, where it
    // comes only after the popup is in.
    if (nativeAds) nativeAds->Hide();
    BasePopup::OnWillHide();
}

void ShopBoosterPopup::OnHide() {
    Cash::Unsubscribe(Owner(this), &ShopBoosterPopup::OnCoinUpdated);
    BasePopup::OnHide();
}

void ShopBoosterPopup::SetData(const Ref<Booster>& booster) {
    currentBooster = booster;
    // Without a booster the texts and icon stay as they were. In the same way, a missing icon or
    // an empty description below keeps the content already there.
    if (!booster) return;
    const BoosterDetail detail = booster->TypedDetail();
    trackingName = detail.TrackingName();
    if (titleText) titleText->SetText(booster->Name());
    if (boosterIcon && detail.BigIcon()) boosterIcon->SetSprite(detail.BigIcon());
    if (descriptionText && !detail.Description().empty()) descriptionText->SetText(detail.Description());
    if (amountByCoinText) amountByCoinText->SetText(AmountPrefix() + std::to_string(detail.AmountByCoin()));
    if (amountByAdsText) amountByAdsText->SetText(AmountPrefix() + std::to_string(detail.AmountByAds()));
    // The cost depends on the booster just set, so the price has to be worked out again even
    // though the balance hasn't changed.
    OnCoinUpdated();
}

int ShopBoosterPopup::CalculateCoinCost() const {
    if (!currentBooster) return 0;
    const BoosterDetail detail = currentBooster->TypedDetail();
    // The price is per booster: a unit price of 50 and a bundle of 3 cost 150.
    return detail.CoinPrice() * detail.AmountByCoin();
}

void ShopBoosterPopup::OnCoinUpdated() {
    if (!coinCostText) return;
    const int cost = CalculateCoinCost();
    coinCostText->SetText(std::to_string(cost));
    // A balance equal to the cost stays white, matching OnBuyWithCoin, which also turns down only
    // a smaller balance.
    coinCostText->SetColor(Cash::Value() < cost ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
}

void ShopBoosterPopup::OnBuyWithCoin() {
    if (!currentBooster) return;
    const int cost = CalculateCoinCost();
    if (Cash::Value() < cost) {
        Hide();
        return;
    }
    // HandlerBuyBooster takes no argument and reads buyAmount, so it must be set first, on the ad
    // path as well.
    buyAmount = currentBooster->TypedDetail().AmountByCoin();
    // The price and the boosters, which the inventory only marks, are written as one: a kill keeps both or neither.
    // The boosters come, and the purchase is reported, before the price leaves the balance.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), zelto::UserInventory::Ins()});
    HandlerBuyBooster();
    // The cost was computed before the boosters were added and the popup perhaps hidden, so
    // neither can alter it. `together` lives to the end of the function and so spans both changes.
    Cash::AddValue(-cost, "shop_booster", std::string(WaterSortMode));
}

// Runs from the button's reward event, so there is no balance to check and nothing to charge.
void ShopBoosterPopup::OnBuyWithAds() {
    if (!currentBooster) return;
    buyAmount = currentBooster->TypedDetail().AmountByAds();
    HandlerBuyBooster();
}

void ShopBoosterPopup::HandlerBuyBooster() {
    if (currentBooster) currentBooster->AddAmount(buyAmount);
    // The same event goes out for coins and for ads; it carries the booster's tracking name but
    // neither the amount nor the way of paying.
    zelto::tracking::TrackingManager::SendEvent(trackingBuy, {{"item_name", trackingName}});
    if (hideAfterBuy) Hide();
}

} // namespace CoreKavo
