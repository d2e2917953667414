// Makes the adapter of a network and the controller of a format.
#pragma once

#include <memory>

#include "framework/ads/config/AdsType.h"

namespace zelto::ads {

class AdsController;
class AdsNetwork;
struct AdsNetworkConfig;
struct BaseAdsSetting;

// Both throw std::out_of_range when there is nothing to make.
namespace AdsFactory {

std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config);
std::unique_ptr<AdsController> CreateAdsController(AdsType adsType, const BaseAdsSetting* adsSetting);

} // namespace AdsFactory
} // namespace zelto::ads
