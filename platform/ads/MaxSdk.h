// The main mediation library, as far as the game uses it. The local ad network stands behind it.
#pragma once

#include <vector>

#include "platform/ads/BannerAds.h"
#include "platform/ads/FullScreenAds.h"

namespace platform {

class MaxSdk : public Object {
public:
    static MaxSdk& Ins();

    // Answers with onSdkInitialized.
    void InitializeSdk();
    void ShowMediationDebugger() const;

    Event<> onSdkInitialized;

    BannerAds banner;
    FullScreenAds interstitial{FullScreenAds::Format::Interstitial};
    FullScreenAds rewarded{FullScreenAds::Format::Rewarded};
    FullScreenAds appOpen{FullScreenAds::Format::AppOpen};

    bool hasUserConsent = false;
    bool doNotSell = false;
    bool muted = false;
    std::map<std::string, std::string> extraParameters;
    std::map<int, std::vector<int>> segments;
};

} // namespace platform
