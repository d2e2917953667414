/*
 * Decides when an app-open ad may appear, on two paths: ShowAds serves a request, and OnAdsLoaded
 * makes the single launch show. Both must pass MayShow, but only ShowAds respects the gap in
 * nextShowTime. Init subscribes to the rewarded and interstitial controllers, so those must exist
 * by then, and OnAllSet picks the one displayer that both paths use. A close of any of the three
 * formats restarts the gap.
 */
#include "framework/ads/controllers/AppOpenAdsController.h"

#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "framework/ads/Ads.h"
#include "framework/ads/applovin/MaxBidFloor.h"
#include "framework/ads/config/RemoteConfigKey.h"
#include "framework/ads/controllers/FullScreenAdsController.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/storage/Preferences.h"

namespace zelto::ads {
namespace {

namespace Preferences = platform::Preferences;

constexpr const char* FirstLaunchKey = "app_open_first_launch";
constexpr const char* FirstOpenTimeKey = "app_open_fo_timestamp";

} // namespace

// The causes form a set, not a count: holding one twice takes a single release, and releasing one
// that isn't held changes nothing.
void AppOpenAdsController::SetHold(Hold cause, bool held) {
    auto* controller = static_cast<AppOpenAdsController*>(Ads::GetAdsController(AdsType::APP_OPEN));
    if (!controller) return;
    if (held) {
        controller->holds.insert(cause);
    } else {
        controller->holds.erase(cause);
    }
}

void AppOpenAdsController::Init() {
    const AppOpenAdsConfig& config = Ads::appOpenAdsConfig;
    showAtLoaded = config.showAtLaunch;
    showAtLoadedTimeout = Time::Now() + config.showAtLaunchTimeout;
    isBarredForRun = config.skipDayZero && IsDayZero();
    // A missing key reads as 1, so only the first run gets true. The stored 0 is for later runs;
    // the member stays true for the rest of this one.
    isFirstLaunch = Preferences::GetInt(FirstLaunchKey, 1) == 1;
    if (isFirstLaunch) Preferences::SetInt(FirstLaunchKey, 0);

    YieldTo(AdsType::REWARDED, Hold::Rewarded);
    YieldTo(AdsType::INTERSTITIAL, Hold::Interstitial);
}

// The gap starts when that format's ad closes; a show that fails starts none.
void AppOpenAdsController::YieldTo(AdsType format, Hold cause) {
    auto* other = static_cast<FullScreenAdsController*>(Ads::GetAdsController(format));
    if (!other) return;
    // Both ways out of a show, abandoned or closed, must release the cause, or app-open ads would
    // stay barred.
    other->onAdsShow.Add(this, [this, cause] { holds.insert(cause); });
    other->onShowAbandoned.Add(this, [this, cause] { holds.erase(cause); });
    other->onAdsHide.Add(this, [this, cause] {
        holds.erase(cause);
        UpdateNextShowTime();
    });
}

void AppOpenAdsController::OnAllSet() {
    appOpenAd = EnableSoleDisplayer();
}

void AppOpenAdsController::ShowAds() {
    // The gap's last instant still counts as inside it.
    if (!MayShow() || Calendar::Now() <= nextShowTime) return;
    MaxBidFloor::OnShowAttempt(type, "app_open", appOpenAd && appOpenAd->AdsAvailable() ? appOpenAd : nullptr);
    Ads::onAppOpenAdWillShow();
    // A displayer without an ad takes this as the moment to load one.
    if (appOpenAd) appOpenAd->Show();
}

void AppOpenAdsController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    // Leaving here keeps showAtLoaded set, so an ad that loads during a hold doesn't use up the
    // launch show.
    if (!showAtLoaded || !MayShow() || Ads::AppOpenAdsForceSkip()) return;
    if (!appOpenAd || !appOpenAd->AdsAvailable()) return;

    const AppOpenAdsConfig& config = Ads::appOpenAdsConfig;
    // With Init at 2 seconds and a timeout of 5, an ad that loads after 7 comes too late.
    if (config.showAtLaunchTimeout != 0 && Time::Now() > showAtLoadedTimeout) return;
    // Cleared before the first-launch check, so a first launch that may not show an ad gives up
    // its launch show for good.
    showAtLoaded = false;
    if (isFirstLaunch && !RemoteConfig::GetBool(RemoteConfigKey::ShowAppOpenAtFirstLaunch, config.showAtFirstLaunch)) {
        return;
    }
    MaxBidFloor::OnShowAttempt(type, "app_open_launch", appOpenAd);
    Ads::onAppOpenAdWillShow();
    appOpenAd->Show();
}

void AppOpenAdsController::OnAdsHide(AdsDisplayer& displayer) {
    UpdateNextShowTime();
    Ads::onAppOpenAdHide();
}

bool AppOpenAdsController::MayShow() const {
    return enabled && displayable && holds.empty() && !isBarredForRun;
}

void AppOpenAdsController::UpdateNextShowTime() {
    const int gap = RemoteConfig::GetInt(RemoteConfigKey::AppOpenShowGap, Ads::appOpenAdsConfig.showTimeGap);
    nextShowTime = Calendar::Now().AddSeconds(gap);
}

// Compares UTC calendar dates, not elapsed hours: after a first open at 23:50, a start at 00:10 is
// no longer day zero. A missing or unreadable stamp is replaced by the present time and counts as
// day zero.
bool AppOpenAdsController::IsDayZero() {
    const DateTime now = Calendar::UtcNow();
    if (const std::optional<int64_t> firstOpen = ParseInt64(Preferences::GetString(FirstOpenTimeKey))) {
        return DateTime::FromUnixMilliseconds(*firstOpen).Date() == now.Date();
    }
    Preferences::SetString(FirstOpenTimeKey, std::to_string(now.UnixMilliseconds()));
    return true;
}

} // namespace zelto::ads
