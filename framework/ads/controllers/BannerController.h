// Keeps a banner on screen while one is wanted, and changes to a preferred network's as soon as it loads.
#pragma once

#include "framework/ads/controllers/AdsController.h"

namespace zelto::ads {

// IsShowing means that a banner is wanted, even before any has loaded.
class BannerController : public AdsController {
public:
    using AdsController::AdsController;

    void Init() override;
    void ShowAds() override;
    void HideAds() override;
    Vec2 DisplaySize() const override;

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
    void SwitchTo(AdsDisplayer& displayer);

    AdsDisplayer* current = nullptr;
};

} // namespace zelto::ads
