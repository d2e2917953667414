/*
 * Names the content keys for the outside services' settings, one Describe for each record, with
 * ThirdPartyConfig nesting the others. Mobile and WebGL builds each have their own set of the same
 * library switches. The keys are matched as text, so a key's spelling here has to agree with the
 * authored content, whatever the field is called.
 */
#include "framework/core/definitions/config/ThirdPartyConfig.h"

void PushNotificationConfig::Describe(Fields& f) {
    f.Optional("hourToPush", hourToPush);
    f.Optional("days", days);
    f.Optional("contents", contents);
}

namespace zelto {

REGISTER_CLASS(ThirdPartyConfig);

void SymbolDefined::Describe(Fields& f) {
    f.Optional("useGoogleMobileAds", useGoogleMobileAds);
    f.Optional("useIronSrcAds", useIronSrcAds);
    f.Optional("useEngineAds", useEngineAds);
    f.Optional("useNativeAdmob", useNativeAdmob);
    f.Optional("useAppFlyer", useAppFlyer);
    f.Optional("useAdjust", useAdjust);
    f.Optional("useMaxSDK", useMaxSDK);
    f.Optional("useFacebookSDK", useFacebookSDK);
    f.Optional("useFBInstant", useFBInstant);
    f.Optional("useFBInstantAds", useFBInstantAds);
    f.Optional("useJoliboxAds", useJoliboxAds);
    f.Optional("useAdsByGoogle", useAdsByGoogle);
    f.Optional("useLionSDK", useLionSDK);
    f.Optional("useAmazonSDK", useAmazonSDK);
    f.Optional("useGameAnalytic", useGameAnalytic);
    f.Optional("isUseAmazonMediation", isUseAmazonMediation);
    f.Optional("isUseGoogleMobileAdsMediation", isUseGoogleMobileAdsMediation);
    f.Optional("useTradPlus", useTradPlus);
}

void FirbaseConfig::Describe(Fields& f) {
    f.Optional("dynamicLinkDomain", dynamicLinkDomain);
    f.Optional("dynamicLinkPrefix", dynamicLinkPrefix);
}

void ThirdPartyConfig::Describe(Fields& f) {
    f.Optional("syncIds", syncIds);
    f.Optional("mobileDefine", mobileDefine);
    f.Optional("webGLDefine", webGLDefine);
    // Only the raw authored value is bound for tracking and ads. ServiceSettings decodes it on the
    // first As<T>() and keeps that record, so a value bound after that call isn't seen.
    f.Optional("trackingConfig", trackingConfig.authored);
    f.Optional("adsConfig", adsConfig.authored);
    f.Optional("pushNotiConfig", pushNotiConfig);
    f.Optional("firbaseConfig", firbaseConfig);
}

} // namespace zelto
