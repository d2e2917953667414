// The authored ads configuration: `adsConfig` of the ThirdPartyConfig asset.
#pragma once

#include "framework/ads/config/AdsNetworkConfig.h"
#include "framework/ads/config/AdsPlatformConfig.h"
#include "framework/ads/config/AdsSettings.h"

namespace zelto::ads {

struct AdsExtraParameter {
    void Describe(Fields& f);

    std::string key;
    std::string value;
};

// Whether each format loads through a bid-floor chain when no remote value says.
struct MaxBidFloorConfig {
    void Describe(Fields& f);

    bool interstitialDefault = false;
    bool rewardedDefault = false;
    bool appOpenDefault = false;
};

struct AdsConfig {
    void Describe(Fields& f);
    // The one that this build uses.
    const AdsPlatformConfig& AdsPlatform() const { return android; }
    const AdsNetworkConfig* FindAdsNetwork(AdsNetworkID adsNetwork) const;

    bool maxSDKDebug = false;
    std::vector<AdsExtraParameter> maxExtraParameters;
    MaxBidFloorConfig maxBidFloor;

    // For authoring tools; the game reads none of these.
    bool genAdmobId = false;
    bool disableOptimizeInitialization = false;
    bool disableOptimizeAdLoading = false;
    bool simulateAdsTest = false;
    bool simulateShowFailed = false;
    bool simulateNoInterstitial = false;
    bool simulateNoRewardAds = false;
    bool simulateNoRewardInterAds = false;
    bool showTestSuite = false;

    InterstitialConfig interstitial;
    BannerConfig banner;
    RewardAdConfig rewardedAds;
    AppOpenAdsConfig appOpenAds;
    NativeAdsConfig nativeAds;
    std::vector<AdsNetworkConfig> networks; // in start-up order
    AdsPlatformConfig ios, android, web, huawei;
};

} // namespace zelto::ads
