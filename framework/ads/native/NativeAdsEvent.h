// Where the bridges to the phone's plug-ins report on native and app-open ads.
#pragma once

#include "engine/core/Event.h"
#include "framework/ads/networks/AdsValue.h"

namespace zelto::ads {

// The key is the number of a NativeAdsType, as text.
struct NativeAdsEvent {
    // Takes a plug-in's "KEY_PLACEMENT" on any thread, and raises onAdLoadedFailed on the main one.
    static void PostLoadFailure(const std::string& message);

    static inline Event<const std::string&> onAdLoaded;
    static inline Event<const std::string&, const std::string&> onAdLoadedFailed;
    static inline Event<const AdsValue&> onAdsPaidEvent;
};

// The text is the ad unit.
struct AppOpenAdEvent {
    static inline Event<const std::string&> onAdShowed, onAdLoaded, onAdLoadedFailed;
    static inline Event<> onAdClosed;
    static inline Event<const AdsValue&> onAdsPaidEvent;
};

} // namespace zelto::ads
