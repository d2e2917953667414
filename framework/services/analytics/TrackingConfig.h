// Which analytics vendors there are, and which of them get which event.
#pragma once

#include <string>
#include <vector>

#include "framework/core/definitions/records/BaseData.h"

namespace zelto::tracking {

struct AppFlyerConfig {
    void Describe(Fields& f);

    std::string androidKey;
    std::string iosKey;
    std::vector<std::string> androidUriSchemes;
    std::string iOSUrlIdentifier;
    std::vector<std::string> iOSUrlSchemes;
    std::vector<std::string> iOSUniversalLinkDomains;
};

struct AdjustConfig {
    void Describe(Fields& f);

    std::string key;
    std::string iapEventToken;
};

struct TikTokTrackingConfig {
    void Describe(Fields& f);

    std::string gameId;
    std::string clientKey;
};

struct VendorConfig : BaseData {
    void Describe(Fields& f) override;

    // Without its namespace.
    std::string className;
    bool enabled = true;
    // It gets every event that has no list of its own.
    bool asDefault = true;
};

struct EventConfig {
    void Describe(Fields& f);

    std::string name;
    std::vector<int> vendorIds;
    bool deletable = false;
};

struct TrackingConfig {
    // The shipped one.
    static TrackingConfig& Ins();
    void Describe(Fields& f);

    bool debugLog = false;
    AppFlyerConfig appFlyerConfig;
    AdjustConfig androidAdjust;
    AdjustConfig iosAdjust;
    bool useAdjustSandbox = false;
    bool sendAdRevToAdjust = false;
    bool ignoreGAMAdRev = true;
    bool ignoreGAMAdImpression = false;
    TikTokTrackingConfig tiktokTracking;
    std::vector<VendorConfig> vendors;
    std::vector<EventConfig> customEvents;
};

} // namespace zelto::tracking
