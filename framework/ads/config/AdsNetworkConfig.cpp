/*
 * Reads one network's entry, in which only the id, and the type of each placement list, are
 * required.
 */
#include "framework/ads/config/AdsNetworkConfig.h"

#include "engine/content/Fields.h"

namespace zelto::ads {

void PlatformConfig::Describe(Fields& f) {
    f.Optional("sdkKey", sdkKey);
}

void AdsPlacementNames::Describe(Fields& f) {
    f.Required("type", type);
    f.Optional("names", names);
}

void AdsNetworkConfig::Describe(Fields& f) {
    f.Required("id", id);
    f.Optional("enabled", enabled);
    f.Optional("enableSDKKey", enableSDKKey);
    // All three are read, but Platform() returns android's.
    f.Optional("ios", ios);
    f.Optional("android", android);
    f.Optional("web", web);
    f.Optional("adsPlacementNames", adsPlacementNames);
    f.Optional("adsPlacement2ndNames", adsPlacement2ndNames);
}

} // namespace zelto::ads
