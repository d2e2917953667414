// The ads of the page that hosts a web build. Without a host, only its banner claims to be ready.
#pragma once

#include "framework/ads/networks/AdsNetwork.h"

namespace zelto::ads {

class FBInstantAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

    void Init() override {}
    std::string ToString() const override { return "fbinstant"; }

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
};

} // namespace zelto::ads
