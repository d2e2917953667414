// The mini-game platform's ads. The factory doesn't make this network, and its displayers serve nothing.
#pragma once

#include "framework/ads/networks/AdsNetwork.h"

namespace zelto::ads {

using TikTokInterstitial = IdleDisplayer;
using TikTokRewardAds = IdleDisplayer;

class TikTokAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    void Init() override;
    std::string ToString() const override { return "TikTok"; }

    // The platform's bridge, which lies on a higher floor, completes this when the platform has started.
    static inline const CompletionSource<> platformStarted;

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
};

} // namespace zelto::ads
