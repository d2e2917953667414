/*
 * Puts the VIP rule and error handling in front of the ads service, so that callers need neither.
 * The banner functions share the name of the placement on show, with "empty" standing for no
 * banner; it lets a repeated request pass without a reload. Interstitials are skipped for a VIP
 * player, while rewarded ads go through for everyone.
 */
#include "games/watersort/ads/AdsExt.h"

#include <exception>

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "framework/ads/Ads.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo::AdsExt {
namespace {

using zelto::ads::Ads;

std::string bannerPlacementName = "empty";

} // namespace

bool IsUserVip() {
    static const bool vip = UserProperty::Vip() == 1;
    return vip;
}

void ShowBanner(const std::string& adsPlacementName) {
    if (adsPlacementName == bannerPlacementName) return;
    // Runs before the VIP check, so a banner already standing goes away for a VIP player too.
    HideBanner();
    if (IsUserVip()) {
        GameLog::Info("User Vip, No Ads!");
        return;
    }
    Tween::Delay(App, 0.5f, [adsPlacementName] {
        try {
            Ads::ShowBanner(adsPlacementName);
            // Recorded only once the call has returned without throwing.
            bannerPlacementName = adsPlacementName;
            GameLog::Success("Show Banner, placement name: " + adsPlacementName);
        } catch (const std::exception& error) {
            // The banner falls back to no placement.
            GameLog::Error(error.what());
            Ads::ShowBanner("");
            // Differs from the failed placement's name, so asking for that placement again is not
            // taken for a repeat and gets a new try.
            bannerPlacementName = "";
        }
    }).Scaled();
}

void HideBanner() {
    // Without this reset, ShowBanner would take the next request for the same placement as already
    // on show and return.
    bannerPlacementName = "empty";
    Ads::HideBanner();
}

void ShowInterstitial(const std::string& context, const std::string& adsPlacementName) {
    if (IsUserVip()) {
        GameLog::Info("User Vip, No Ads!");
        return;
    }
    // IsUserVip keeps its first answer for the whole run. This reads the current value and so
    // catches a player who became VIP since.
    if (UserProperty::Vip() == 1) {
        GameLog::Info("User bought No Ads, No Ads!");
        return;
    }
    // An ad that cannot be shown never stops the flow that asked for it.
    try {
        Ads::ShowInterstitial(context, {}, adsPlacementName);
        GameLog::Success("Show Interstitial, placement name: " + adsPlacementName + ", context: " + context);
    } catch (const std::exception& error) {
        GameLog::Error(error.what());
    }
}

void ShowRewardAds(const std::string& context, Callback<bool> onCompleted, const std::string& adsPlacementName) {
    try {
        Ads::ShowRewardAds(context, std::move(onCompleted), adsPlacementName);
        GameLog::Success("Show Reward Ads, placement name: " + adsPlacementName + ", context: " + context);
    } catch (const std::exception& error) {
        GameLog::Error(error.what());
    }
}

// Nothing is put between the two parts, so an underscore has to come from one of them.
std::string Placement(const std::string& suffix) {
    return GameModeAdsController::GetAdsPlacementName(GameModeEnum::WaterSort) + suffix;
}

} // namespace CoreKavo::AdsExt
