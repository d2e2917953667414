// The keys of ad formats and networks. Their names are written in logs and content.
#pragma once

#include <cstdint>

namespace zelto::ads {

enum class AdsType : uint8_t { BANNER, INTERSTITIAL, REWARDED, NATIVE, RWD_INTER, APP_OPEN };

enum class AdsNetworkID : uint8_t {
    APPLOVIN,
    BRIMLO,
    IRONSRC,
    ADMOB,
    FB_INSTANT,
    AMAZON,
    JOLIBOX,
    ADSBYGOOGLE,
    TIKTOK,
    TRADPLUS
};

enum class NativeAdsType : uint8_t { SMALL, MEDIUM };

} // namespace zelto::ads
