// A displayer of native ads, which a plug-in loads by itself and draws over the game.
#pragma once

#include "framework/ads/native/NativeAdsData.h"
#include "framework/ads/networks/AdsDisplayer.h"

namespace zelto::ads {

struct AdsValue;

class NativeAdsDisplayer : public AdsDisplayer {
public:
    using AdsDisplayer::AdsDisplayer;

    void Init() override;
    void Load() override {}
    virtual bool IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType adsType) const = 0;

    // The request that Show or Hide is to serve.
    NativeAdsData adsData;

protected:
    virtual void OnAdLoaded(const std::string& key);
    virtual void OnAdLoadedFailed(const std::string& key, const std::string& adPlacement);
    virtual void OnPaidEvent(const AdsValue& adsValue) {}
};

} // namespace zelto::ads
