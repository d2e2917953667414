// Switches the ads that a VIP player doesn't get (banner, interstitial, native, app-open) off whenever the no-ads stat
// changes, and on again with the banner for everyone else. Rewarded ads stay.
#pragma once

#include "framework/services/boot/BootStep.h"
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

namespace CoreKavo {

// It also hears each completed purchase, which may have bought the no-ads status.
class CheckAds : public zelto::BaseIAPPurchaseHandler {
public:
    void Init();
    void UpdateAdsAvailable();
    void OnPurchaseBegin() override {}
    void OnPurchaseFailed(const zelto::Product*, zelto::PurchaseFailureReason) override {}
    void OnPurchaseCompleted(const zelto::Product&) override { UpdateAdsAvailable(); }
    // Answers with whether the player has no ads; it shows nothing.
    static void ShowNoAdsPopup(const std::function<void(bool)>& callback);

private:
    void OnStart() override { Init(); }
    void OnDestroy() override;
    bool subscribed = false;
};

// A start-up step that puts the banner up and completes at once.
class AdsBootStep : public zelto::BootStep {
public:
    std::string ToString() const override { return "Loading Ads"; }

private:
    void OnStep() override;
};

} // namespace CoreKavo
