/*
 * Serves rewarded ads through the shared full-screen flow and reports each stage to analytics and
 * to the listeners of Ads. ShowAds starts a show, and the displayer's events then arrive at the
 * handlers below. Those for completion and cancelling only report: isShowing stays set until a
 * hide, a failed show or the request's answer clears it.
 */
#include "framework/ads/controllers/RewardAdsController.h"

#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::ads {

void RewardAdsController::ShowAds() {
    // A request made during a show is dropped, so it can't start a second ad over the first.
    if (!enabled || isShowing) return;
    if (!ShowBestAd()) TrackingManager::OnRewardAdsNoFill();
}

void RewardAdsController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnRewardAdsLoad(displayer.NetworkName(), displayer.Placement());
    Ads::onRewardedAdLoaded(displayer.NetworkName(), adsInfo);
}

void RewardAdsController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnRewardAdsLoadFailed(displayer.NetworkName(), displayer.Placement());
    Ads::onRewardedAdLoadFailed(displayer.NetworkName(), displayer.Placement(), code, message);
}

void RewardAdsController::OnAdsShow(AdsDisplayer& displayer) {
    // Calls the AdsController version, which notifies Ads. The controller's own onAdsShow event
    // was already raised by Show, before the displayer was asked.
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
    Ads::onRewardedAdShowed(displayer.NetworkName(), displayer.Placement());
    // Counts shows that the displayer has reported, whether or not the ad is then watched to its
    // end.
    CountShow("qxn_rwd_num", "rwd_num");
}

void RewardAdsController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsComplete(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
    Ads::onRewardedAdCompleted(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsClicked(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsClick(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
    Ads::onRewardedAdClicked(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardAdsCanceled(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
    Ads::onRewardedAdCanceled(displayer.NetworkName(), displayer.Placement());
}

} // namespace zelto::ads
