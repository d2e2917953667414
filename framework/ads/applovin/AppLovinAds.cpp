/*
 * Runs the MAX library as an ad network. Init hands over consent, extra parameters, segments and
 * bid-floor settings, and then starts the library, which answers through onSdkInitialized. Only
 * then are the displayers initialized, in a staggered order, and the network finished. The
 * displayers made here send their revenue back through the static ReportRevenue, which turns the
 * library's record into the framework's own.
 */
#include "framework/ads/applovin/AppLovinAds.h"

#include "framework/ads/Ads.h"
#include "framework/ads/applovin/AppLovinAppOpenAd.h"
#include "framework/ads/applovin/AppLovinBanner.h"
#include "framework/ads/applovin/AppLovinInterstitial.h"
#include "framework/ads/applovin/AppLovinNativeAd.h"
#include "framework/ads/applovin/AppLovinRewardAds.h"
#include "framework/ads/applovin/MaxBidFloor.h"
#include "framework/ads/applovin/NativeAppLovin.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/core/device/ApplicationExt.h"
#include "framework/services/consent/ConsentInfoUpdator.h"
#include "platform/ads/MaxSdk.h"

namespace zelto::ads {
namespace {

using platform::MaxSdk;

constexpr int DeviceTierSegmentKey = 1;
constexpr int LowEndSegment = 1;
constexpr int HighEndSegment = 2;

// Spreads the first loads, so that they don't all compete with the game's own start.
const OrderedMap<AdsType, float> InitDelays{
    {AdsType::REWARDED, 2}, {AdsType::RWD_INTER, 2}, {AdsType::APP_OPEN, 4}, {AdsType::NATIVE, 6}};

void ApplyConsent() {
    const ConsentResults& consent = ConsentInfoUpdator::PurposeConsentsResult();
    // When no purpose consents are on record the flag is true; once there are some, the AppLovin
    // entry alone decides.
    MaxSdk::Ins().hasUserConsent = !consent.HavePurposeConsents() || consent.isAppLovinConsent;
    MaxSdk::Ins().doNotSell = ConsentInfoUpdator::UsOptedOut();
}

} // namespace

AppLovinAds::AppLovinAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
    // Keeps Ads::CreateDisplayers from initializing displayers before the library is up.
    pendingDisplayerInit = true;
    MaxSdk::Ins().onSdkInitialized.Add(this, &AppLovinAds::OnSDKInitialized);
}

void AppLovinAds::Init() {
    ApplyConsent();
    // Consent may change after the start, so the flags are written again after each update.
    ConsentInfoUpdator::onUpdateCompleted.Add(this, &ApplyConsent);

    MaxSdk& sdk = MaxSdk::Ins();
    for (const AdsExtraParameter& parameter : Ads::Config().maxExtraParameters) {
        // An entry with an empty key is skipped; for a repeated key the last value wins.
        if (!parameter.key.empty()) sdk.extraParameters[parameter.key] = parameter.value;
    }
    sdk.segments = {{DeviceTierSegmentKey, {DeviceTier::IsLowEnd() ? LowEndSegment : HighEndSegment}}};
    MaxBidFloor::BeforeInit();
    // Comes last, because the library should find its privacy flags, parameters and segments in
    // place when it starts.
    sdk.InitializeSdk();
}

void AppLovinAds::OnSDKInitialized() {
    MaxSdk& sdk = MaxSdk::Ins();
    sdk.muted = true;
    // The start is handled once; a repeated event would initialize the displayers again.
    sdk.onSdkInitialized.Remove(this);
    NativeAppLovin::Ins()->Initialize(Ads::Config().nativeAds);
    InitDisplayersStaggered(InitDelays);
    FinishInit(true);
    // Needs both the debug build setting and the ads config flag.
    if (Ads::debugMode && Ads::Config().maxSDKDebug) sdk.ShowMediationDebugger();
}

std::unique_ptr<AdsDisplayer> AppLovinAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) {
    switch (type) {
        case AdsType::BANNER:
            return std::make_unique<AppLovinBanner>(type, *this, displayConfig);
        case AdsType::INTERSTITIAL:
            return std::make_unique<AppLovinInterstitial>(type, *this, displayConfig);
        case AdsType::REWARDED:
            return std::make_unique<AppLovinRewardAds>(type, *this, displayConfig);
        case AdsType::APP_OPEN:
            return std::make_unique<AppLovinAppOpenAd>(type, *this, displayConfig);
        case AdsType::NATIVE:
            return std::make_unique<AppLovinNativeAd>(type, *this, displayConfig);
        case AdsType::RWD_INTER:
            break;
    }
    // Rewarded interstitials have no displayer here. The call must not return, since the function
    // has no value to give after it.
    RefuseUndefined("USE_MAX_SDK", type);
}

void AppLovinAds::ReportRevenue(AdsType type, const platform::AdInfo& ad) {
    const AdRevenue revenue{type,      Name, ad.networkName, ad.adUnitIdentifier, ad.adFormat, AdRevenue::Dollars,
                            ad.revenue};
    ReportImpression(PlatformName, revenue);
}

} // namespace zelto::ads
