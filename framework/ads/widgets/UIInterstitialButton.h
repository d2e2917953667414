// Buttons that start an interstitial, plain or rewarded, and report success without waiting for it.
#pragma once

#include "framework/ads/config/AdsType.h"
#include "framework/ads/widgets/UIAdsButton.h"

namespace zelto::ads {

class UIInterstitialButton : public UIAdsButton {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateAvailabilityAds(bool available) { ShowAvailability(available); }
    virtual AdsType Format() const { return AdsType::INTERSTITIAL; }
    virtual void Request();

private:
    void ShowAd() override;
    void Refresh();
};

class UIRewardInterstitialButton : public UIInterstitialButton {
    AdsType Format() const override { return AdsType::RWD_INTER; }
    void Request() override;
};

} // namespace zelto::ads
