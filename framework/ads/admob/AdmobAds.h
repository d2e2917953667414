// The adapter of the second plug-in, which serves its ads by itself: the game only starts it and listens.
#pragma once

#include "framework/ads/networks/AdsNetwork.h"

namespace zelto::ads {

using AdmobAppOpenAd = IdleDisplayer;

class AdmobAds : public AdsNetwork {
public:
    explicit AdmobAds(AdsNetworkConfig config);

    void Init() override;
    std::string ToString() const override { return "admob"; }

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
    void OnInitialized();
    void OnRemoteConfigFetchedCompleted();
};

} // namespace zelto::ads
