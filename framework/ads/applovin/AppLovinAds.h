// The adapter of the main mediation library.
#pragma once

#include "framework/ads/networks/AdsNetwork.h"

namespace platform {
struct AdInfo;
}

namespace zelto::ads {

class AppLovinAds : public AdsNetwork {
public:
    static constexpr const char* Name = "applovin";
    // What revenue reports call the library.
    static constexpr const char* PlatformName = "AppLovin";

    explicit AppLovinAds(AdsNetworkConfig config);

    void Init() override;
    std::string ToString() const override { return Name; }

    static void ReportRevenue(AdsType type, const platform::AdInfo& ad);

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
    void OnSDKInitialized();
};

} // namespace zelto::ads
