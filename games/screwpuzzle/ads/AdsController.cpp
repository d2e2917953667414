#include "games/screwpuzzle/ads/AdsController.h"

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
constexpr const char* settingHomeInterAdsPlacementName = "ordo_vantle_inter_home";
constexpr const char* settingHomeInterContext = "level_setting_home";

bool showAds = true;

void Show(const char* context, const char* placement, std::function<void()> onDone) {
    if (!showAds) {
        if (onDone) onDone();
        return;
    }
    zelto::ads::Ads::ShowInterstitial(context,
                                      {App,
                                       [onDone = std::move(onDone)](bool) {
                                           if (onDone) onDone();
                                       }},
                                      placement);
}

} // namespace

void ToggleShowAds() {
    showAds = !showAds;
}

bool IsShowAds() {
    return showAds;
}

void ShowWinInterstitial(PlayModeRequirement requirement, int midStep, std::function<void()> onDone) {
    static std::vector<int> freeSteps;
    static std::vector<int> rewardedSteps;
    const bool isFree = requirement == PlayModeRequirement::FREE;
    const std::string remote = isFree
                                   ? zelto::RemoteConfig::GetString(kFreeStreakAdsKey, kFreeStreakAdsDefault)
                                   : zelto::RemoteConfig::GetString(kRewardedStreakAdsKey, kRewardedStreakAdsDefault);
    if (!IsShowWinInterAds(requirement, midStep, isFree ? freeSteps : rewardedSteps, remote)) {
        if (onDone) onDone();
        return;
    }
    Show(winInterContext, winInterAdsPlacementName, std::move(onDone));
}

void ShowLossInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    if (requirement != PlayModeRequirement::FREE) {
        if (onDone) onDone();
        return;
    }
    Show(lossInterContext, lossInterAdsPlacementName, std::move(onDone));
}

void ShowHomeInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    if (requirement != PlayModeRequirement::FREE) {
        if (onDone) onDone();
        return;
    }
    Show(settingHomeInterContext, settingHomeInterAdsPlacementName, std::move(onDone));
}

} // namespace HZ::AdsController
