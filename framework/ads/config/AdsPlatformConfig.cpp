/*
 * Reads which networks and ad units serve each format of a platform, and finds entries by format
 * or network. Both lookups return the first match, or null, as a pointer into the list they
 * searched.
 */
#include "framework/ads/config/AdsPlatformConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Fields.h"

namespace zelto::ads {

void DisplayConfig::Describe(Fields& f) {
    f.Required("networkId", networkId);
    f.Optional("order", order);
    f.Optional("placement", placement);
    f.Optional("placement2nd", placement2nd);
    f.Optional("useMultiPlacements", useMultiPlacements);
    f.Optional("placements", placements);
    f.Optional("placement2nds", placement2nds);
    // Either may stay blank, which leaves that tier out of the chain. With both blank there is no
    // chain.
    f.Optional("placementHigh", placementHigh);
    f.Optional("placementMedium", placementMedium);
}

std::string DisplayConfig::ToString() const {
    return fmt::format("{}|{}", EnumName(networkId), order);
}

void AdsFormatConfig::Describe(Fields& f) {
    f.Required("type", type);
    f.Optional("displays", displays);
}

const DisplayConfig* AdsFormatConfig::FindDisplay(AdsNetworkID adsNetworkId) const {
    const auto found = std::ranges::find(displays, adsNetworkId, &DisplayConfig::networkId);
    return found == displays.end() ? nullptr : &*found;
}

void FormatUsage::Describe(Fields& f) {
    f.Required("type", type);
    f.Optional("order", order);
}

void NetworkUsage::Describe(Fields& f) {
    f.Required("id", id);
    f.Optional("formats", formats);
}

// Builds a new map on each call. If REWARDED is listed as MAIN and then as BACKUP, the result
// holds BACKUP.
OrderedMap<AdsType, FormatUsage> NetworkUsage::Formats() const {
    OrderedMap<AdsType, FormatUsage> byType;
    for (const FormatUsage& usage : formats) byType[usage.type] = usage;
    return byType;
}

void AdsPlatformConfig::Describe(Fields& f) {
    f.Optional("formats", formats);
    f.Optional("usages", usages);
}

// MaxBidFloor takes a null here as a format without a chain.
const AdsFormatConfig* AdsPlatformConfig::FindAdsFormat(AdsType type) const {
    const auto found = std::ranges::find(formats, type, &AdsFormatConfig::type);
    return found == formats.end() ? nullptr : &*found;
}

} // namespace zelto::ads
