// What an ad library reports about one of its formats. Each event names the ad unit first.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace platform {

// An eCPM is the price of this many impressions.
inline constexpr double ImpressionsPerEcpm = 1000;

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    double revenue = 0; // of one impression, in US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdSource : Object {
    using InfoEvent = Event<const std::string&, const AdInfo&>;
    using ErrorEvent = Event<const std::string&, const AdError&>;

    // The game has asked for a load. The other events answer on a later frame.
    Event<const std::string&> onRequested;

    InfoEvent onLoaded;
    ErrorEvent onLoadFailed;
    InfoEvent onDisplayed;
    ErrorEvent onDisplayFailed;
    InfoEvent onRevenuePaid;
    InfoEvent onClicked;
    InfoEvent onReceivedReward;
    InfoEvent onHidden;
};

} // namespace platform
