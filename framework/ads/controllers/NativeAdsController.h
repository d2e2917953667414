// Shows native ads through a single displayer, at most one of each size at a time.
#pragma once

#include <set>

#include "framework/ads/controllers/AdsController.h"

namespace zelto::ads {

class NativeAdsDisplayer;
struct NativeAdsData;
struct NativeAdsPlacementName;

class NativeAdsController : public AdsController {
public:
    using AdsController::AdsController;
    using AdsController::HideAds;
    using AdsController::ShowAds;

    void AddDisplayer(AdsDisplayer& displayer) override;
    void OnAllSet() override;

    bool IsAdReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const;
    void ShowAds(const NativeAdsData& adsData);
    void HideAds(const NativeAdsData& adsData);

private:
    std::set<NativeAdsType> showings;
    NativeAdsDisplayer* nativeAd = nullptr;
};

} // namespace zelto::ads
