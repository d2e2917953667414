#include "games/screwpuzzle/ads/AdsController.h"

#include "framework/ads/Ads.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/screwpuzzle/rules/Interstitials.h"

namespace HZ::AdsController {
namespace {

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
    Show("hz_win", "ordo_vantle_win", std::move(onDone));
}

void ShowLossInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    if (requirement != PlayModeRequirement::FREE) {
        if (onDone) onDone();
        return;
    }
    Show("hz_loss", "ordo_vantle_loss", std::move(onDone));
}

void ShowHomeInterstitial(PlayModeRequirement requirement, std::function<void()> onDone) {
    if (requirement != PlayModeRequirement::FREE) {
        if (onDone) onDone();
        return;
    }
    Show("hz_setting_home", "ordo_vantle_setting_home", std::move(onDone));
}

} // namespace HZ::AdsController
