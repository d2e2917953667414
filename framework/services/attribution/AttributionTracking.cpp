/*
 * Turns the data of an install conversion into a few short user properties, stores them in the
 * preferences and hands them to TrackingManager. OnConversionData either hands the stored set out
 * again or fills each property from its list of source keys. The attribution id takes the same
 * path through SetProperty but comes in by its own call. A stored network marks that an earlier
 * launch has already settled the attribution.
 */
#include "framework/services/attribution/AttributionTracking.h"

#include "engine/core/text/Strings.h"
#include "framework/services/analytics/TrackingManager.h"
#include "platform/storage/Preferences.h"

namespace zelto::tracking::AttributionTracking {
namespace {

namespace Preferences = platform::Preferences;

constexpr size_t MaxValueLength = 36;
constexpr const char* AttributionId = "attribution_id";
constexpr const char* UaNetwork = "ua_network";

// Each property takes the first of its keys that has a value.
const OrderedMap<std::string, std::vector<std::string>> Sources{
    {UaNetwork, {"media_source", "af_channel"}},
    {"ua_campaign", {"campaign", "campaign_id"}},
    {"ua_adgroup", {"adgroup", "af_adset", "adset", "af_prt", "af_siteid", "af_sub1"}},
    {"ua_creative", {"af_ad", "af_ad_id", "af_keywords"}},
};

std::string PreferenceKey(const std::string& property) {
    return "attribution." + property;
}

void SetProperty(const std::string& property, const std::string& value) {
    // The cut is made on decoded characters, not bytes, so a multi-byte character is never split.
    // A text of 40 characters keeps its first 36.
    const std::string cut = EncodeUtf8(DecodeUtf8(value).substr(0, MaxValueLength));
    Preferences::SetString(PreferenceKey(property), cut);
    TrackingManager::SetUserProperty(property, cut);
}

void ApplyCachedProperty(const std::string& property) {
    const std::string value = Preferences::GetString(PreferenceKey(property));
    if (!value.empty()) TrackingManager::SetUserProperty(property, value);
}

std::string GetValue(const Value& data, const std::string& key) {
    return std::string(Trim(data[key].ToString()));
}

std::string GetFirstValue(const Value& data, const std::vector<std::string>& keys, const char* fallback) {
    for (const std::string& key : keys) {
        // Values are trimmed first, so one of blanks counts as missing and the next key is tried.
        if (std::string value = GetValue(data, key); !value.empty()) return value;
    }
    return fallback;
}

bool IsFirstLaunch(const Value& data) {
    const std::string flag = GetValue(data, "is_first_launch");
    // Data without the flag counts as a first launch, and so overwrites what is stored.
    return flag.empty() || EqualsIgnoringCase(flag, "true");
}

} // namespace

void OnConversionData(const Value& conversionData) {
    if (!conversionData.IsMap()) return;
    const bool hasCachedAttribution = !Preferences::GetString(PreferenceKey(UaNetwork)).empty();
    // A later launch with nothing stored falls through and is stored like a first one. The
    // fallback is never empty, so a stored conversion leaves a network for this check to find.
    if (!IsFirstLaunch(conversionData) && hasCachedAttribution) return ApplyCached();

    const char* fallback = EqualsIgnoringCase(GetValue(conversionData, "af_status"), "Organic") ? "organic" : "none";
    for (const auto& [property, keys] : Sources) SetProperty(property, GetFirstValue(conversionData, keys, fallback));
    Preferences::Save();
}

void SetAttributionId(const std::string& attributionId) {
    if (attributionId.empty()) return;
    SetProperty(AttributionId, attributionId);
    Preferences::Save();
}

void ApplyCached() {
    ApplyCachedProperty(AttributionId);
    for (const auto& [property, keys] : Sources) ApplyCachedProperty(property);
}

} // namespace zelto::tracking::AttributionTracking
