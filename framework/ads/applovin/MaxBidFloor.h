// Decides at start-up which formats load through a bid-floor chain, and reports every attempt to show an ad.
#pragma once

#include <string>
#include <vector>

#include "framework/ads/config/AdsType.h"

namespace platform {
class FullScreenAds;
}

namespace zelto::ads {

class AdsDisplayer;
class MaxBidFloorChain;

namespace MaxBidFloor {

inline constexpr const char* TierHigh = "HIGH";
inline constexpr const char* TierMedium = "MEDIUM";
inline constexpr const char* TierMain = "MAIN";

struct Tier {
    std::string name;
    std::string adUnit;
};
// Two or three different ad units: the highest floor first, the main unit last.
using ChainSpec = std::vector<Tier>;

// Once, before the library starts.
void BeforeInit();
// Null for a format that loads its main unit directly.
const ChainSpec* SpecFor(AdsType type);
std::string Describe(AdsType type);
void Register(AdsType type, MaxBidFloorChain& chain);
// `shown` is null when no network has an ad.
void OnShowAttempt(AdsType type, const std::string& placementName, const AdsDisplayer* shown);

// The library's side of a full-screen format.
platform::FullScreenAds& SdkFormat(AdsType type);

} // namespace MaxBidFloor
} // namespace zelto::ads
