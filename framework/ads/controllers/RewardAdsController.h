// Shows rewarded ads. A request that it can't serve gets no answer.
#pragma once

#include "framework/ads/controllers/FullScreenAdsController.h"

namespace zelto::ads {

// Adds the level gate and the reports for rewarded ads to the shared full-screen flow; the private
// overrides are reached through the displayer events that AddDisplayer subscribes to.
class RewardAdsController : public FullScreenAdsController {
public:
    using FullScreenAdsController::FullScreenAdsController;

    // Asks every displayer, so that ShowBestAd can have several ads to choose from.
    void LoadAds() override { LoadAll(); }
    void ShowAds() override;

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsClicked(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

} // namespace zelto::ads
