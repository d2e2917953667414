/*
 * Carries messages between the AdMob plug-in and the game. The plug-in's messages arrive as named
 * actions, bound in Describe, with a string at most. The relays and the paid and reward handlers
 * don't raise events on the spot: they queue them on MainThreadDispatcher, so listeners run later
 * and the arguments travel as copies. Paid and reward messages that don't parse are logged and
 * dropped.
 */
#include "framework/ads/admob/NativeAdmob.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/ads/native/NativeAdsEvent.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "platform/ads/AdPlugins.h"
#include "platform/device/Plugins.h"

namespace zelto::ads {
namespace {

using RewardInter = NativeAdmob::RewardedInterstitialEvent;

constexpr double MicrosPerUnit = 1'000'000;

// "UNIT_SOURCE_MICROS_CURRENCY_PRECISION"
void PostPaid(const std::string& message, const char* format, const Event<const AdsValue&>& event) {
    std::vector<std::string> parts = Split(message, '_');
    parts.resize(5); // A missing number is one that doesn't parse.
    // A decimal comma is accepted too: "12,5" is read as 12.5.
    const std::optional<double> micros = ParseDouble(Replace(parts[2], ",", "."));
    const std::optional<int> precision = ParseInt(parts[4]);
    if (!micros || !precision) return Log::Error("Malformed paid ad message: {}", message);

    // For example, "unit_net_12500_USD_1" gives 12500 / 1,000,000 = 0.0125 USD with precision 1.
    const AdsValue value{parts[0], format, parts[1], *micros / MicrosPerUnit, parts[3], *precision};
    // `value` is copied, but `event` is held by reference and must outlive the queue; the callers
    // pass static events.
    MainThreadDispatcher::Enqueue({App, [&event, value] { event(value); }});
}

} // namespace

REGISTER_CLASS(NativeAdmob);

void NativeAdmob::Describe(Fields& f) {
    Component::Describe(f);
    // These strings are the names the messages come in under, so their uneven spelling has to stay
    // as it is. A handler can be renamed freely, its string can't.
    f.Action("OnInit", &NativeAdmob::OnInit);

    f.Action("AppOpenAd_onAdLoaded", &NativeAdmob::RelayText<AppOpenAdEvent::onAdLoaded>);
    f.Action("AppOpenAd_onAdLoadFailed", &NativeAdmob::RelayText<AppOpenAdEvent::onAdLoadedFailed>);
    f.Action("AppOpenAd_onAdShowed", &NativeAdmob::RelayText<AppOpenAdEvent::onAdShowed>);
    f.Action("AppOpenAd_onAdClosed", &NativeAdmob::Relay<AppOpenAdEvent::onAdClosed>);
    f.Action("AppOpenAd_onPaidEvent", &NativeAdmob::OnAppOpenPaid);

    f.Action("OnNativeAdLoaded", &NativeAdmob::RelayText<NativeAdsEvent::onAdLoaded>);
    f.Action("OnNativeLoadedAdFailed", &NativeAdmob::OnNativeLoadedAdFailed);
    f.Action("OnNativeAdPaid", &NativeAdmob::OnNativeAdPaid);

    f.Action("RewardedInterstitial_onAdLoaded", &NativeAdmob::Relay<RewardInter::onAdsLoaded>);
    f.Action("RewardedInterstitial_OnAdFailedToLoad", &NativeAdmob::Relay<RewardInter::onAdsFailedToLoad>);
    f.Action("RewardedInterstitial_onAdShowed", &NativeAdmob::Relay<RewardInter::onAdsDidPresentFullScreenContent>);
    f.Action("RewardedInterstitial_onAdFailedToShow",
             &NativeAdmob::Relay<RewardInter::onAdsFailedToPresentFullScreenContent>);
    f.Action("RewardedInterstitial_onAdImpression", &NativeAdmob::Relay<RewardInter::onAdsImpression>);
    f.Action("RewardedInterstitial_OnDismissed", &NativeAdmob::Relay<RewardInter::onAdsDidDismissFullScreenContent>);
    f.Action("RewardedInterstitial_OnRewarded", &NativeAdmob::OnRewarded);
    f.Action("RewardedInterstitial_onPaidEvent", &NativeAdmob::OnRewardInterPaid);
}

void NativeAdmob::Initialize(const NativeAdsConfig& nativeConfig) {
    // The flag is inverted on the way: noDelayRefresh = false is sent as true, together with the
    // seconds.
    platform::Plugins::Call(platform::AdPlugins::AdmobHelper, "Init",
                            {!nativeConfig.noDelayRefresh, nativeConfig.delayRefreshSeconds});
}

void NativeAdmob::OnStart() {
    SingletonMono::OnStart();
    // The node takes the name set aside for the plug-in's receiver; under another name the
    // messages wouldn't find it.
    GetNode().SetName(platform::AdPlugins::AdmobReceiver);
}

void NativeAdmob::OnInit() {
    // Looks the instance up when the queued call runs, rather than holding on to `this`.
    MainThreadDispatcher::Enqueue({App, [] { Ins()->onInitialized(); }});
}

// The event is a template argument, so each one gets a handler of its own and the queued lambda
// has nothing to capture.
template <const Event<>& Raised>
void NativeAdmob::Relay() {
    MainThreadDispatcher::Enqueue({App, [] { Raised(); }});
}

template <const Event<const std::string&>& Raised>
void NativeAdmob::RelayText(const std::string& text) {
    // `text` is captured by value because the caller's string may be gone when the main thread
    // gets to it.
    MainThreadDispatcher::Enqueue({App, [text] { Raised(text); }});
}

void NativeAdmob::OnNativeLoadedAdFailed(const std::string& message) {
    NativeAdsEvent::PostLoadFailure(message);
}

void NativeAdmob::OnNativeAdPaid(const std::string& message) {
    PostPaid(message, "native", NativeAdsEvent::onAdsPaidEvent);
}

void NativeAdmob::OnAppOpenPaid(const std::string& message) {
    PostPaid(message, "app_open", AppOpenAdEvent::onAdsPaidEvent);
}

void NativeAdmob::OnRewardInterPaid(const std::string& message) {
    PostPaid(message, "reward_inter", RewardInter::onAdsPaidEvent);
}

// "TYPE_AMOUNT"
void NativeAdmob::OnRewarded(const std::string& message) {
    const std::vector<std::string> parts = Split(message, '_');
    // "coins_10" gives type "coins" and amount 10. A bare "coins" has no second part, so it counts
    // as malformed and no reward is raised.
    const std::optional<int> amount = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!amount) return Log::Error("Malformed ad reward message: {}", message);
    MainThreadDispatcher::Enqueue({App, [type = parts[0], amount] { RewardInter::onAdsRewarded(type, *amount); }});
}

} // namespace zelto::ads
