// One ad network of the configuration, and its keys.
#pragma once

#include <string>
#include <vector>

#include "framework/ads/config/AdsType.h"
#include "framework/core/definitions/records/BaseData.h"

namespace zelto::ads {

struct PlatformConfig {
    void Describe(Fields& f);

    std::string sdkKey;
};

struct AdsPlacementNameDefine : BaseData {
    using BaseData::BaseData;
};

struct AdsPlacementNames {
    void Describe(Fields& f);

    AdsType type{};
    std::vector<AdsPlacementNameDefine> names;
};

struct AdsNetworkConfig {
    void Describe(Fields& f);
    // The one that this build uses.
    const PlatformConfig& Platform() const { return android; }

    AdsNetworkID id{};
    bool enabled = false;
    bool enableSDKKey = true;
    PlatformConfig ios, android, web;
    std::vector<AdsPlacementNames> adsPlacementNames, adsPlacement2ndNames;
};

} // namespace zelto::ads
