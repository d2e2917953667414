/*
 * Ties the reward to one show: Show clears videoCompleted, the library's reward callback sets it,
 * and the close reports it.
 */
#include "framework/ads/applovin/AppLovinRewardAds.h"

#include "framework/ads/Ads.h"
#include "platform/ads/FullScreenAds.h"
#include "platform/device/Device.h"

namespace zelto::ads {

void AppLovinRewardAds::Init() {
    Sdk().onReceivedReward.Add(this, [this] { videoCompleted = true; });
    AppLovinFullScreenAd::Init();
}

void AppLovinRewardAds::Show() {
    videoCompleted = false;
    if (!chain) return Sdk().Show(Placement());
    if (!chain->TryShow()) Ads::CallDelay(0, {this, [this] { onAdsShowFailed(); }});
}

bool AppLovinRewardAds::AdsAvailable() const {
    // A development build claims an ad even when none is loaded, so Show must cope with having
    // nothing.
    return platform::Device::Current().isDevelopmentBuild || AppLovinFullScreenAd::AdsAvailable();
}

void AppLovinRewardAds::OnDisplayFailed() {
    if (!chain) Load();
}

} // namespace zelto::ads
