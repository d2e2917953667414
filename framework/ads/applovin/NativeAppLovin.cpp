/*
 * Turns the native-ad plug-in's text messages into NativeAdsEvent events. Messages arrive under
 * the action names listed in Describe, on the node that OnStart names, so those names are a
 * contract with the plug-in. Fills and payments are queued for the main thread.
 */
#include "framework/ads/applovin/NativeAppLovin.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/ads/Ads.h"
#include "framework/ads/native/NativeAdsEvent.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "platform/ads/AdPlugins.h"
#include "platform/device/Plugins.h"

namespace zelto::ads {

REGISTER_CLASS(NativeAppLovin);

void NativeAppLovin::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnNativeAdLoaded", &NativeAppLovin::OnNativeAdLoaded);
    f.Action("OnNativeLoadedAdFailed", &NativeAppLovin::OnNativeLoadedAdFailed);
    f.Action("OnNativeAdPaid", &NativeAppLovin::OnNativeAdPaid);
}

void NativeAppLovin::Initialize(const NativeAdsConfig& nativeConfig) {
    // The first argument is inverted: noDelayRefresh set to true arrives as false.
    platform::Plugins::Call(platform::AdPlugins::AppLovinHelper, "Init",
                            {!nativeConfig.noDelayRefresh, nativeConfig.delayRefreshSeconds});
}

void NativeAppLovin::OnStart() {
    SingletonMono::OnStart();
    GetNode().SetName(platform::AdPlugins::AppLovinReceiver);
}

void NativeAppLovin::OnNativeAdLoaded(const std::string& key) {
    Log::Info("OnNativeAdLoaded");
    // The key is copied into the callback, which may run after the reference has gone.
    MainThreadDispatcher::Enqueue({App, [key] { NativeAdsEvent::onAdLoaded(key); }});
}

void NativeAppLovin::OnNativeLoadedAdFailed(const std::string& content) {
    Log::Info("OnNativeLoadedAdFailed {}", content);
    NativeAdsEvent::PostLoadFailure(content);
}

void NativeAppLovin::OnNativeAdPaid(const std::string& content) {
    Log::Info("OnNativeAdPaid {}", content);
    // "u1|netA|0.02" gives a revenue of 0.02. "u1|netA" is padded with an empty third piece, so it
    // is logged as an error and raises no event. Pieces after the third are dropped.
    std::vector<std::string> pieces = Split(content, '|');
    pieces.resize(3); // A missing revenue is one that doesn't parse.
    const std::optional<double> revenue = ParseDouble(pieces[2]);
    if (!revenue) return Log::Error("Cannot parse MAX revenue: {}, raw={}", pieces[2], content);

    const AdsValue value{pieces[0], "native", pieces[1], *revenue, AdRevenue::Dollars};
    MainThreadDispatcher::Enqueue({App, [value] { NativeAdsEvent::onAdsPaidEvent(value); }});
}

} // namespace zelto::ads
