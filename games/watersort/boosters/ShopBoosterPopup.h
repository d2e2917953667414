// Sells a booster: a bundle for the app's Cash, or a smaller one for a rewarded ad. The price shows red while the
// player can't pay it; a coin purchase without enough Cash closes the popup and buys nothing.
#pragma once

#include <string>

#include "app/shell/items/Booster.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/watersort/ads/AdsNative.h"

namespace CoreKavo {

class ShopBoosterPopup : public zelto::BasePopup {
public:
    static constexpr std::string_view PopupName = "ShopBoosterPopup";

    static Ref<ShopBoosterPopup> Show(const Ref<Booster>& booster);
    void Describe(Fields& f) override;

    std::string AmountPrefix() const { return prefixX ? "x" : ""; }
    void SetData(const Ref<Booster>& booster);
    // The price of the coin bundle: the unit price times its amount.
    int CalculateCoinCost() const;
    void OnBuyWithCoin();
    void OnBuyWithAds();
    void HandlerBuyBooster();

    Ref<Label> titleText;
    Ref<Image> boosterIcon;
    Ref<Label> descriptionText;
    Ref<Button> buyWithCoinButton;
    Ref<Label> coinCostText;
    Ref<Label> amountByCoinText;
    Ref<zelto::ads::UIRewardAdsButton> buyWithAdsButton;
    Ref<Label> amountByAdsText;
    // A native ad under the offers once the popup is in.
    Ref<AdsNativeHandler> nativeAds;
    bool prefixX = true;
    bool hideAfterBuy = true;
    std::string trackingBuy = "buy_booster";
    std::string trackingName = "booster_default";
    Ref<Booster> currentBooster;
    int buyAmount = 0;

private:
    void OnStart() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    void OnCoinUpdated();
};

} // namespace CoreKavo
