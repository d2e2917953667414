/*
 * Keeps the button in step with its format's availability while enabled, and requests the ad on a
 * click. Format and Request are what a subclass changes.
 */
#include "framework/ads/widgets/UIInterstitialButton.h"

#include "framework/ads/Ads.h"

namespace zelto::ads {

REGISTER_CLASS(UIInterstitialButton);
REGISTER_CLASS(UIRewardInterstitialButton);

void UIInterstitialButton::OnEnable() {
    Ads::Subscribe(Format(), this, &UIInterstitialButton::Refresh, true);
}

void UIInterstitialButton::OnDisable() {
    Ads::Unsubscribe(Format(), this);
}

void UIInterstitialButton::Refresh() {
    UpdateAvailabilityAds(Ads::IsAvailable(Format()));
}

void UIInterstitialButton::ShowAd() {
    Request();
    // The click has disabled the button, so availability is read again after the request.
    Refresh();
    showAdsCompleted(true);
}

void UIInterstitialButton::Request() {
    Ads::ShowInterstitial({}, adsPlacementName);
}

void UIRewardInterstitialButton::Request() {
    Ads::ShowRewardInter({});
}

} // namespace zelto::ads
