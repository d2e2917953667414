// The settings of each ad format: level gates, gaps and refresh times.
#pragma once

inline namespace engine {
class Fields;
}

namespace zelto::ads {

struct BaseAdsSetting {
    void Describe(Fields& f);

    bool manualLoad = false;
    int showAtLevel = 3;
};

struct RewardAdConfig : BaseAdsSetting {};

struct InterstitialConfig : BaseAdsSetting {
    void Describe(Fields& f);

    int showTimeGap = 60;            // seconds from the close of an interstitial to the next
    int showTimeRewardedAdsGap = 60; // and from the close of a rewarded ad
};

struct BannerConfig : BaseAdsSetting {
    void Describe(Fields& f);

    float reloadInterval = 3;
    float refreshInterval = 30;
    bool useCollapsible = false;
    bool useFixedSize = true;
};

struct AppOpenAdsConfig : BaseAdsSetting {
    void Describe(Fields& f);

    int showTimeGap = 60; // seconds from any full-screen ad
    bool skipDayZero = false;
    bool showAtLaunch = false;
    float showAtLaunchTimeout = 5; // 0 for no limit
    bool showAtFirstLaunch = false;
};

struct NativeAdsConfig : BaseAdsSetting {
    void Describe(Fields& f);

    bool noDelayRefresh = false;
    int delayRefreshSeconds = 30;
};

} // namespace zelto::ads
