// Placement names as typed values. Content writes them as plain text.
#pragma once

#include <string>

#include "framework/ads/config/AdsType.h"

namespace zelto::ads {

struct NativeAdsPlacementName {
    NativeAdsPlacementName(std::string name = {}) : name(std::move(name)) {}
    operator const std::string&() const { return name; }

    std::string name;
    NativeAdsType type = NativeAdsType::SMALL;
};

struct RewardsAdsPlacementName {
    RewardsAdsPlacementName(std::string name = {}) : name(std::move(name)) {}
    operator const std::string&() const { return name; }

    std::string name;
};

} // namespace zelto::ads
