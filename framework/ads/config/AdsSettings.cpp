/*
 * Reads the settings of each ad format, where the shared keys come from BaseAdsSetting and the
 * rest from the format's own type.
 */
#include "framework/ads/config/AdsSettings.h"

#include "engine/content/Fields.h"

namespace zelto::ads {

void BaseAdsSetting::Describe(Fields& f) {
    f.Optional("manualLoad", manualLoad);
    f.Optional("showAtLevel", showAtLevel);
}

void InterstitialConfig::Describe(Fields& f) {
    // The base call must stay in each of these methods, or manualLoad and showAtLevel would go
    // unread for that format.
    BaseAdsSetting::Describe(f);
    f.Optional("showTimeGap", showTimeGap);
    f.Optional("showTimeRewardedAdsGap", showTimeRewardedAdsGap);
}

void BannerConfig::Describe(Fields& f) {
    BaseAdsSetting::Describe(f);
    f.Optional("reloadInterval", reloadInterval);
    f.Optional("refreshInterval", refreshInterval);
    f.Optional("useCollapsible", useCollapsible);
    f.Optional("useFixedSize", useFixedSize);
}

void AppOpenAdsConfig::Describe(Fields& f) {
    BaseAdsSetting::Describe(f);
    f.Optional("showTimeGap", showTimeGap);
    f.Optional("skipDayZero", skipDayZero);
    f.Optional("showAtLaunch", showAtLaunch);
    f.Optional("showAtLaunchTimeout", showAtLaunchTimeout);
    f.Optional("showAtFirstLaunch", showAtFirstLaunch);
}

void NativeAdsConfig::Describe(Fields& f) {
    BaseAdsSetting::Describe(f);
    // NativeAppLovin::Initialize passes both of these to the plug-in, so they take effect there.
    f.Optional("noDelayRefresh", noDelayRefresh);
    f.Optional("delayRefreshSeconds", delayRefreshSeconds);
}

} // namespace zelto::ads
