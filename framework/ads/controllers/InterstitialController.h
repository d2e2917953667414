// Shows interstitials, and keeps them a gap away from each other and from rewarded ads.
#pragma once

#include "engine/core/time/Calendar.h"
#include "framework/ads/controllers/FullScreenAdsController.h"

namespace zelto::ads {

class InterstitialController : public FullScreenAdsController {
public:
    using FullScreenAdsController::FullScreenAdsController;

    void Init() override;
    void LoadAds() override { LoadAll(); }
    void ShowAds() override;

    // Ignores the gap.
    bool forceShow = false;

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
    void OnAdsHide(AdsDisplayer& displayer) override;
    void OnRewardedAdsHide();
    void StartGap(const char* remoteKey, int defaultSeconds);

    DateTime nextShowTime = Calendar::Now();
};

} // namespace zelto::ads
