// Starts the attribution service, and passes on its deep links and the app's ad revenue.
#pragma once

#include "platform/analytics/AttributionSdk.h"

namespace zelto::tracking {

class AppsFlyerTracking {
public:
    // Once the cloud is ready. Without a developer key it logs an error and stays unstarted.
    static void Init();
    static bool IsStarted() { return isStarted; }
    // From here on the tracking hub's revenue reports reach the service, started or not.
    static void ForwardAdRevenue();

    static inline Event<> onPreStart;
    static inline Event<> onStarted;
    // With whether the names ignore case: those of a link's own query do, those of the SDK's deferred data don't.
    static inline Event<const Value::Map&, bool> onDeepLinkResolved;
    static inline Event<> onDeepLinkEmpty;
    // For AdMob's revenue only, with the ad's format.
    static inline Event<const platform::AttributionSdk::AdRevenue&, const std::string&> onTrackRevenue;

private:
    static inline bool isStarted = false;
};

} // namespace zelto::tracking
