/*
 * Shows an interstitial from the chain or from the first ready ad unit. When none can be shown, it
 * completes the request as failed, so that it isn't left open.
 */
#include "framework/ads/applovin/AppLovinInterstitial.h"

#include "framework/ads/Ads.h"
#include "platform/ads/FullScreenAds.h"

namespace zelto::ads {

void AppLovinInterstitial::Show() {
    if (chain) {
        // Reported through a delayed call, not from inside Show.
        if (!chain->TryShow()) Ads::CallDelay(0, {this, &AppLovinInterstitial::ReportNotShown});
    } else if (const std::optional<std::string> adUnit = ReadyAdUnitId()) {
        Sdk().Show(*adUnit);
    } else {
        ReportNotShown();
    }
}

std::vector<std::string> AppLovinInterstitial::OwnAdUnits() const {
    // An empty second placement isn't a unit to load.
    if (Placement2nd().empty()) return {Placement()};
    return {Placement(), Placement2nd()};
}

void AppLovinInterstitial::OnDisplayFailed() {
    if (!chain) Load();
    ReportNotShown();
}

void AppLovinInterstitial::ReportNotShown() {
    Ads::UpdateShowAdsComplete(type, false);
}

} // namespace zelto::ads
