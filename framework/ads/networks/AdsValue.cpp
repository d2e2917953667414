/*
 * Turns an ad's description into one line of text for people to read.
 */
#include "framework/ads/networks/AdsValue.h"

#include <fmt/core.h>

namespace zelto::ads {

// Unknown revenue is left blank, which keeps it apart from a known revenue of 0.
std::string AdsInfo::ToString() const {
    return fmt::format(
        "adId: {}, adUnitId: {}, adUnitName: {}, adFormat: {}, placementName: {}, segmentName: {}, "
        "adNetwork: {}, instanceName: {}, instanceId: {}, revenue: {}, precision: {}, encryptedCPM: {}",
        adId, adUnitId, adUnitName, adFormat, placementName, segmentName, adNetwork, instanceName, instanceId,
        revenue ? fmt::format("{}", *revenue) : "", precision, encryptedCPM);
}

} // namespace zelto::ads
