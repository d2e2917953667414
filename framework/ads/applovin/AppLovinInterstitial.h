// The main library's interstitials, from one or two ad units or a chain.
#pragma once

#include "framework/ads/applovin/AppLovinFullScreenAd.h"

namespace zelto::ads {

class AppLovinInterstitial : public AppLovinFullScreenAd {
public:
    using AppLovinFullScreenAd::AppLovinFullScreenAd;

    void Show() override;

private:
    std::vector<std::string> OwnAdUnits() const override;
    void OnDisplayFailed() override;
    void FinishShow() override { ReportClose(true); }
    void ReportNotShown();
};

} // namespace zelto::ads
