/*
 * Serves rewarded interstitials and reports their show, completion and cancelling to analytics.
 * The end of a show is left to FullScreenAdsController, which clears isShowing.
 */
#include "framework/ads/controllers/RewardInterController.h"

#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::ads {

void RewardInterController::ShowAds() {
    if (isShowing) return;
    // Calls Show directly instead of ShowBestAd, so the available displayer of lowest order wins
    // and no attempt is reported to MaxBidFloor.
    if (AdsDisplayer* displayer = AvailableDisplayer()) return Show(*displayer);
    TrackingManager::OnRewardInterNoFill();
}

void RewardInterController::OnAdsShow(AdsDisplayer& displayer) {
    AdsController::OnAdsShow(displayer);
    TrackingManager::OnRewardInterShow(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
}

void RewardInterController::OnAdsShowComplete(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterShowComplete(displayer.NetworkName(), displayer.Placement());
}

void RewardInterController::OnAdsCancel(AdsDisplayer& displayer) {
    TrackingManager::OnRewardInterCancel(displayer.NetworkName(), displayer.Placement(), Ads::currentContext);
}

} // namespace zelto::ads
