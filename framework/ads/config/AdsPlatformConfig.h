// The formats of one platform, and the networks and ad units that serve each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/ads/config/AdsType.h"

inline namespace engine {
class Fields;
}

namespace zelto::ads {

// One network serving one format. A placement is the network's id of an ad unit.
struct DisplayConfig {
    void Describe(Fields& f);
    std::string ToString() const;

    AdsNetworkID networkId{};
    // The lowest is preferred, except for app-open and native ads, which use only the highest.
    int order = 1;
    std::string placement, placement2nd;
    bool useMultiPlacements = false;
    std::vector<std::string> placements, placement2nds;
    std::string placementHigh, placementMedium; // the higher bid floors
};

struct AdsFormatConfig {
    void Describe(Fields& f);
    const DisplayConfig* FindDisplay(AdsNetworkID adsNetworkId) const;

    AdsType type{};
    std::vector<DisplayConfig> displays;
};

struct FormatUsage {
    enum class Order { NONE, MAIN, BACKUP };

    void Describe(Fields& f);

    AdsType type{};
    Order order{};
};

// A note for authors of what a network is used for.
struct NetworkUsage {
    void Describe(Fields& f);
    // Of two entries for one format, the later holds.
    OrderedMap<AdsType, FormatUsage> Formats() const;

    AdsNetworkID id{};
    std::vector<FormatUsage> formats;
};

struct AdsPlatformConfig {
    void Describe(Fields& f);
    const AdsFormatConfig* FindAdsFormat(AdsType type) const;

    std::vector<AdsFormatConfig> formats;
    std::vector<NetworkUsage> usages;
};

} // namespace zelto::ads
