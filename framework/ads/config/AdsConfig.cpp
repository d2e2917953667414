/*
 * Maps the authored ads configuration to its fields by key and finds a network in it. The entries
 * here are optional, with the members' initial values as defaults.
 */
#include "framework/ads/config/AdsConfig.h"

#include <algorithm>

#include "framework/core/definitions/config/ThirdPartyConfig.h"

namespace zelto::ads {
namespace {

// The result is thrown away, since the point is only that the asset's adsConfig can be read as
// this type.
const ContentCheck checkAdsConfig([] { ThirdPartyConfig::Ins()->adsConfig.As<AdsConfig>(); });

} // namespace

void AdsExtraParameter::Describe(Fields& f) {
    f.Optional("key", key);
    f.Optional("value", value);
}

// ReadSwitch falls back on these when the remote value is absent or isn't a whole number.
void MaxBidFloorConfig::Describe(Fields& f) {
    f.Optional("interstitialDefault", interstitialDefault);
    f.Optional("rewardedDefault", rewardedDefault);
    f.Optional("appOpenDefault", appOpenDefault);
}

void AdsConfig::Describe(Fields& f) {
    f.Optional("maxSDKDebug", maxSDKDebug);
    f.Optional("maxExtraParameters", maxExtraParameters);
    f.Optional("maxBidFloor", maxBidFloor);
    f.Optional("genAdmobId", genAdmobId);
    f.Optional("disableOptimizeInitialization", disableOptimizeInitialization);
    f.Optional("disableOptimizeAdLoading", disableOptimizeAdLoading);
    f.Optional("simulateAdsTest", simulateAdsTest);
    f.Optional("simulateShowFailed", simulateShowFailed);
    f.Optional("simulateNoInterstitial", simulateNoInterstitial);
    f.Optional("simulateNoRewardAds", simulateNoRewardAds);
    f.Optional("simulateNoRewardInterAds", simulateNoRewardInterAds);
    f.Optional("showTestSuite", showTestSuite);
    f.Optional("interstitial", interstitial);
    f.Optional("banner", banner);
    f.Optional("rewardedAds", rewardedAds);
    f.Optional("appOpenAds", appOpenAds);
    f.Optional("nativeAds", nativeAds);
    f.Optional("networks", networks);
    // All four platforms are read, though AdsPlatform() hands out only android.
    f.Optional("ios", ios);
    f.Optional("android", android);
    f.Optional("web", web);
    f.Optional("huawei", huawei);
}

// Gives the first entry with this id, enabled or not, or null without one. The pointer leads into
// `networks` and lasts only while that list is unchanged.
const AdsNetworkConfig* AdsConfig::FindAdsNetwork(AdsNetworkID adsNetwork) const {
    const auto found = std::ranges::find(networks, adsNetwork, &AdsNetworkConfig::id);
    return found == networks.end() ? nullptr : &*found;
}

} // namespace zelto::ads
