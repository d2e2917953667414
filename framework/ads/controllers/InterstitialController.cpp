/*
 * Gates interstitial requests by level and by time, and answers the ones that it can't serve.
 * ShowAds hands a permitted request to ShowBestAd and reports false to Ads when no ad is found.
 * Each close of an interstitial or a rewarded ad moves nextShowTime through StartGap, with its own
 * remote key and default. The other handlers pass displayer events on to analytics and to the
 * listeners of Ads.
 */
#include "framework/ads/controllers/InterstitialController.h"

#include "framework/ads/Ads.h"
#include "framework/ads/config/RemoteConfigKey.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace zelto::ads {

void InterstitialController::Init() {
    // Without a rewarded controller, only interstitials start a gap.
    if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED)) {
        rewarded->onAdsHide.Add(this, &InterstitialController::OnRewardedAdsHide);
    }
}

void InterstitialController::ShowAds() {
    // forceShow lifts the gap but not the level gate. After a close at 12:00:00 with a gap of 60,
    // a request at 12:00:59 is refused and one at 12:01:00 passes.
    const bool isWithinGap = !forceShow && nextShowTime > Calendar::Now();
    if (!enabled || isWithinGap) return Ads::UpdateShowAdsComplete(type, false);
    if (ShowBestAd()) return;
    TrackingManager::OnInterstitialNoFill();
    Ads::UpdateShowAdsComplete(type, false);
}

void InterstitialController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnInterstitialLoad(displayer.NetworkName(), displayer.Placement());
    Ads::onInterAdLoaded(displayer.NetworkName(), adsInfo);
}

void InterstitialController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnInterstitialLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::onInterAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void InterstitialController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
    Ads::onInterAdShowed(displayer.NetworkName(), displayer.Placement());
    // Counted when the displayer reports its show, so a request that finds no ad adds nothing.
    CountShow("qxn_inter_num", "inter_num");
}

void InterstitialController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnInterstitialClick(displayer.NetworkName(), displayer.Placement());
    Ads::onInterAdClicked(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsHide(AdsDisplayer& displayer) {
    FullScreenAdsController::OnAdsHide(displayer);
    StartGap(RemoteConfigKey::InterShowGap, Ads::interstitialConfig.showTimeGap);
}

void InterstitialController::OnRewardedAdsHide() {
    StartGap(RemoteConfigKey::RewardedShowGapInter, Ads::interstitialConfig.showTimeRewardedAdsGap);
}

// It replaces a running gap, even a longer one.
void InterstitialController::StartGap(const char* remoteKey, int defaultSeconds) {
    // If an interstitial closes with a gap of 60 seconds and a rewarded ad closes 20 seconds later
    // with a gap of 10, the next interstitial may show 30 seconds after the first close.
    nextShowTime = Calendar::Now().AddSeconds(RemoteConfig::GetInt(remoteKey, defaultSeconds));
}

} // namespace zelto::ads
