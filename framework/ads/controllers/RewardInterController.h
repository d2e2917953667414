// Shows rewarded interstitials, which have no level gate, gap or price check.
#pragma once

#include "framework/ads/controllers/FullScreenAdsController.h"

namespace zelto::ads {

class RewardInterController : public FullScreenAdsController {
public:
    using FullScreenAdsController::FullScreenAdsController;

    void ShowAds() override;

private:
    void OnAdsShow(AdsDisplayer& displayer) override;
    void OnAdsShowComplete(AdsDisplayer& displayer) override;
    void OnAdsCancel(AdsDisplayer& displayer) override;
};

} // namespace zelto::ads
