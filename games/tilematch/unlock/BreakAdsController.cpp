/*
 * Arms a deadline timeCoundDown seconds ahead and, at the next check that passes the VIP and
 * remote config gates, shows an interstitial if that deadline has gone by. The flag isCountDown
 * ties the two calls together, so a check without a start before it shows nothing.
 */
#include "games/tilematch/unlock/BreakAdsController.h"

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"

namespace Ziriz2::Feature {

REGISTER_CLASS(BreakAdsController);

void BreakAdsController::Describe(Fields& f) {
    SingletonMono::Describe(f);
    f.Optional("timeCoundDown", timeCoundDown);
}

void BreakAdsController::StartCountDown() {
    if (UserProperty::Vip() != 0 || !zelto::ads::Ads::IsAdsEnabled(zelto::ads::AdsType::INTERSTITIAL) ||
        !RemoteConfigManager::BreakAdsActive()) {
        return;
    }
    isCountDown = true;
    Log::Info("[BreakAds] Start break ads count down {}", timeCoundDown);
    breakAdsTime.UpdateTimeBySecond(MatchSaveData::Ins()->TimeKey(kBreakAdsTimeId), timeCoundDown);
}

void BreakAdsController::CheckAndShowBreakAds() {
    if (UserProperty::Vip() != 0 || !RemoteConfigManager::BreakAdsActive()) return;
    if (breakAdsTime.DiffSeconds() <= 0 && isCountDown) {
        GameModeAdsController::ShowInterstitial(GameModeEnum::Match, "segment_complete", "segment_complete", {});
        Log::Info("[BreakAds] SHOW BREAK ADS");
    }
    // Lowered even when the deadline is still ahead: with 60 seconds set, a check after 40 shows
    // nothing and uses up the countdown.
    isCountDown = false;
}

} // namespace Ziriz2::Feature
