/*
 * Keeps app-open readiness in isAdReady, which a load sets and the end of a show clears, unless a
 * bid-floor chain answers instead. Show uses the chain if there is one, otherwise a ready ad, and
 * otherwise only starts a load.
 */
#include "framework/ads/applovin/AppLovinAppOpenAd.h"

#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "platform/ads/FullScreenAds.h"

namespace zelto::ads {
namespace {

constexpr float RetrySeconds = 2;

} // namespace

void AppLovinAppOpenAd::Init() {
    // A disabled displayer subscribes to nothing and loads nothing.
    if (!enabled) return;
    const auto trace = [this](auto& event, const char* name) { event.Add(this, [name] { Log::Info("{}", name); }); };
    trace(Sdk().onLoaded, "AppOpen_OnAdLoadedEvent");
    trace(Sdk().onLoadFailed, "AppOpen_OnAdLoadFailedEvent");
    trace(Sdk().onClicked, "AppOpen_OnAdClickedEvent");
    trace(Sdk().onDisplayed, "AppOpen_OnAdDisplayedEvent");
    trace(Sdk().onDisplayFailed, "AppOpen_OnAdDisplayFailedEvent");
    trace(Sdk().onHidden, "AppOpen_OnAdHiddenEvent");
    trace(Sdk().onRevenuePaid, "AppOpen_OnAdRevenuePaidEvent");
    AppLovinFullScreenAd::Init();
}

void AppLovinAppOpenAd::Show() {
    if (chain) {
        chain->TryShow();
    } else if (Sdk().IsReady(Placement())) {
        Sdk().Show(Placement());
    } else {
        Load();
    }
}

void AppLovinAppOpenAd::RetryLoad() {
    const auto loadIfStillEmpty = [this] {
        // Another load may have succeeded during the two seconds, and then there is nothing to
        // fetch.
        if (!isAdReady) Load();
    };
    Ads::CallDelay(RetrySeconds, {this, loadIfStillEmpty});
}

void AppLovinAppOpenAd::FinishShow() {
    // Cleared before the event, so listeners don't see the finished ad as available.
    isAdReady = false;
    onAdsHide();
}

} // namespace zelto::ads
