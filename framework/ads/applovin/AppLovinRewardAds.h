// The main library's rewarded ads, from one ad unit or a chain.
#pragma once

#include "framework/ads/applovin/AppLovinFullScreenAd.h"

namespace zelto::ads {

class AppLovinRewardAds : public AppLovinFullScreenAd {
public:
    using AppLovinFullScreenAd::AppLovinFullScreenAd;

    void Init() override;
    void Show() override;
    bool AdsAvailable() const override;

private:
    void OnDisplayFailed() override;
    void FinishShow() override { ReportRewardedClose(videoCompleted); }

    bool videoCompleted = false;
};

} // namespace zelto::ads
