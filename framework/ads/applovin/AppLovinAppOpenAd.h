// The main library's app-open ads, which don't freeze the game.
#pragma once

#include "framework/ads/applovin/AppLovinFullScreenAd.h"

namespace zelto::ads {

class AppLovinAppOpenAd : public AppLovinFullScreenAd {
public:
    using AppLovinFullScreenAd::AppLovinFullScreenAd;

    void Init() override;
    void Show() override;
    bool AdsAvailable() const override { return chain ? chain->IsAnyReady() : isAdReady; }

private:
    void RetryLoad() override;
    void OnLoaded() override { isAdReady = true; }
    void OnDisplayed() override { onAdsShow(); }
    void OnDisplayFailed() override {}
    void FinishShow() override;
};

} // namespace zelto::ads
