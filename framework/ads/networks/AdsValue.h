// What adapters report about an ad: its revenue, and its description.
#pragma once

#include <optional>
#include <string>

namespace zelto::ads {

// One paid impression.
struct AdsValue {
    std::string adUnit;
    std::string adsFormat;
    std::string adsSourceName;
    double valueMicros = 0; // in whole units of the currency, despite the name
    std::string currencyCode;
    int precisionType = 0;
};

struct AdsInfo {
    std::string ToString() const;

    std::string adId, adUnitId, adUnitName, adFormat, placementName, segmentName, adNetwork, instanceName, instanceId;
    std::optional<double> revenue;
    std::string precision, encryptedCPM;
};

} // namespace zelto::ads
