// The second library's interstitial and rewarded ads, which can say whether they beat a price.
#pragma once

#include "framework/ads/tradplus/TradPlusDisplayer.h"

namespace zelto::ads {

class TradPlusFullScreenAd : public TradPlusDisplayer {
public:
    using TradPlusDisplayer::TradPlusDisplayer;

    void Init() override;
    void Show() override;
    bool AdsAvailable() const override;
    bool ComparesPrice() const override { return true; }
    bool BeatsEcpm(double ecpm) const override;

protected:
    virtual void OnClosed() = 0;
    // Tells the controller, releases the game and answers the request, unless a failure has done so already.
    void EndShow(bool completed);

    bool rewarded = false;

private:
    void RequestAd() override;
    void OnImpression() override;
    void OnShowFailed();
    void Complete(bool completed);

    bool showing = false;
};

class TradPlusInterstitial : public TradPlusFullScreenAd {
public:
    using TradPlusFullScreenAd::TradPlusFullScreenAd;

private:
    void OnClosed() override;
};

class TradPlusRewardAds : public TradPlusFullScreenAd {
public:
    using TradPlusFullScreenAd::TradPlusFullScreenAd;

private:
    void OnClosed() override;
};

} // namespace zelto::ads
