/*
 * Maps the analytics settings onto named fields and gives access to the loaded configuration. The
 * nested structs describe themselves, and TrackingConfig::Describe gathers them into one tree.
 * Every field is declared optional, and the initialisers in the header are what a fresh object
 * starts with. TrackingManager reads the result through Ins to create its vendors and build its
 * routes.
 */
#include "framework/services/analytics/TrackingConfig.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/config/ThirdPartyConfig.h"

namespace zelto::tracking {
namespace {

const ContentCheck checkTrackingConfig([] { TrackingConfig::Ins(); });

} // namespace

void AppFlyerConfig::Describe(Fields& f) {
    f.Optional("androidKey", androidKey);
    f.Optional("iosKey", iosKey);
    f.Optional("androidUriSchemes", androidUriSchemes);
    f.Optional("iOSUrlIdentifier", iOSUrlIdentifier);
    f.Optional("iOSUrlSchemes", iOSUrlSchemes);
    f.Optional("iOSUniversalLinkDomains", iOSUniversalLinkDomains);
}

void AdjustConfig::Describe(Fields& f) {
    f.Optional("key", key);
    f.Optional("iapEventToken", iapEventToken);
}

void TikTokTrackingConfig::Describe(Fields& f) {
    f.Optional("gameId", gameId);
    f.Optional("clientKey", clientKey);
}

// The base describes its own fields first. The inherited id is what an event's vendorIds refer to.
void VendorConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("className", className);
    f.Optional("enabled", enabled);
    f.Optional("asDefault", asDefault);
}

// The name is matched exactly against the event being sent. An entry with no vendorIds still
// counts as a route, so its event reaches no vendor at all.
void EventConfig::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("vendorIds", vendorIds);
    f.Optional("deletable", deletable);
}

// Returns a reference into the object held by ThirdPartyConfig, so callers share one
// configuration.
TrackingConfig& TrackingConfig::Ins() {
    return ThirdPartyConfig::Ins()->trackingConfig.As<TrackingConfig>();
}

void TrackingConfig::Describe(Fields& f) {
    f.Optional("debugLog", debugLog);
    f.Optional("appFlyerConfig", appFlyerConfig);
    f.Optional("androidAdjust", androidAdjust);
    f.Optional("iosAdjust", iosAdjust);
    f.Optional("useAdjustSandbox", useAdjustSandbox);
    f.Optional("sendAdRevToAdjust", sendAdRevToAdjust);
    f.Optional("ignoreGAMAdRev", ignoreGAMAdRev);
    f.Optional("ignoreGAMAdImpression", ignoreGAMAdImpression);
    f.Optional("tiktokTracking", tiktokTracking);
    f.Optional("vendors", vendors);
    f.Optional("customEvents", customEvents);
}

} // namespace zelto::tracking
