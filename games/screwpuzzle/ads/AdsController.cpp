/*
 * Decides when an interstitial may interrupt the mode, and keeps the flow going when none does.
 * The win, loss, retry and home entry points each reduce their case to one condition and hand it
 * to Show, which asks IsAdsReady and then either leaves the continuation to the ad's callback or
 * runs it on the spot. The testers' switch and the two step lists are shared by the whole file, so
 * Start has to run at each scene start, or the earlier scene's values stay in force.
 */
#include "games/screwpuzzle/ads/AdsController.h"

#include <exception>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/screwpuzzle/rules/Interstitials.h"

namespace HZ::AdsController {
namespace {

// The ad units' placements and the contexts that the reports give them.
constexpr const char* winInterAdsPlacementName = "ordo_vantle_interstitial_ads_streak_";
constexpr const char* winInterContext = "level_completed";
constexpr const char* lossInterAdsPlacementName = "ordo_vantle_inter_loss";
constexpr const char* lossInterContext = "level_restart";
constexpr const char* failRetryInterAdsPlacementName = "ordo_vantle_inter_retry";
constexpr const char* failRetryInterContext = "level_fail_retry";
constexpr const char* settingHomeInterAdsPlacementName = "ordo_vantle_inter_home";
constexpr const char* settingHomeInterContext = "level_setting_home";
constexpr const char* bannerAdsPlacementName = "ordo_vantle_banner_bottom";

bool isShowAds = true;
// The win steps read from the remote lists, kept for the scene's life.
std::vector<int> freeStreakAds;
std::vector<int> rewardedAdStreakAds;

// Whatever happens, `onDone` runs once.
void Show(bool condition, const char* context, const char* placement, std::function<void()> onDone) {
    // The condition comes first, so an ad that isn't due costs no query to the ads service and
    // logs no readiness line.
    if (condition && IsAdsReady(zelto::ads::AdsType::INTERSTITIAL)) {
        try {
            zelto::ads::Ads::ShowInterstitial(context,
                                              {App,
                                               [onDone](bool) {
                                                   // The ad's result is ignored: the flow goes on the
                                                   // same way whatever it reports. The lambda holds its
                                                   // own copy of `onDone`, which leaves the outer one
                                                   // usable if the call throws.
                                                   if (onDone) onDone();
                                               }},
                                              placement);
            // From here the callback owns the continuation; falling through would run `onDone` a
            // second time. After an exception, control does reach the call at the end.
            return;
        } catch (const std::exception& error) {
            Log::Error("HZ - Show ads failed. Exception {}", error.what());
        }
    }
    if (onDone) onDone();
}

} // namespace

void Start() {
    // The testers' switch lasts as long as the mode's scene, as the step lists do.
    isShowAds = true;
    // Emptied so that no steps of an earlier scene are handed to IsShowWinInterAds.
    freeStreakAds.clear();
    rewardedAdStreakAds.clear();
    zelto::ads::Ads::ShowBanner(bannerAdsPlacementName);
}

bool IsAdsReady(zelto::ads::AdsType type) {
    using zelto::ads::Ads;
    // Evaluated left to right: with the testers' switch off, the ads service isn't asked at all.
    const bool ready = isShowAds && Ads::IsAdsEnabled(type) && Ads::IsDisplayable() && Ads::IsDisplayable(type) &&
                       Ads::IsAvailable(type);
    Log::Info("HZ - Is {} ads ready: {}", EnumName(type), ready);
    return ready;
}

void ToggleShowAds() {
    isShowAds = !isShowAds;
}

bool IsShowAds() {
    return isShowAds;
}

void ShowWinInterstitial(PlayModeRequirement requirement, int midStep, std::function<void()> onDone) {
    const bool isFree = requirement == PlayModeRequirement::FREE;
    // FREE takes the free key, default and list, any other requirement the rewarded ones. The text
    // here and the list below must follow the same `isFree`, or one kind's steps would be judged
    // against the other's list.
    const std::string remote = isFree
                                   ? zelto::RemoteConfig::GetString(kFreeStreakAdsKey, kFreeStreakAdsDefault)
                                   : zelto::RemoteConfig::GetString(kRewardedStreakAdsKey, kRewardedStreakAdsDefault);
    const bool show = IsShowWinInterAds(requirement, midStep, isFree ? freeStreakAds : rewardedAdStreakAds, remote);
    Show(show, winInterContext, winInterAdsPlacementName, std::move(onDone));
}

// The loss, retry and home interstitials come in the free play modes only.
void ShowLossInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    // For any other requirement the condition is false, so `onDone` runs before this call returns.
    Show(requirement == PlayModeRequirement::FREE, lossInterContext, lossInterAdsPlacementName, std::move(onDone));
}

void ShowFailRetryInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    Show(requirement == PlayModeRequirement::FREE, failRetryInterContext, failRetryInterAdsPlacementName,
         std::move(onDone));
}

void ShowSettingHomeInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    Show(requirement == PlayModeRequirement::FREE, settingHomeInterContext, settingHomeInterAdsPlacementName,
         std::move(onDone));
}

} // namespace HZ::AdsController
