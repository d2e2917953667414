/*
 * Keeps two things apart: isShowing says that a banner is wanted, and current is the displayer
 * that is on screen. ShowAds records the wish and shows what is ready, while OnAdsLoaded fulfils a
 * wish that came too early or changes to a preferred banner. HideAds clears both, so current is
 * null whenever no banner is wanted.
 */
#include "framework/ads/controllers/BannerController.h"

#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::ads {

void BannerController::Init() {
    onAdsShow.Add(this, [] { Ads::onBannerVisibilityChanged(true); });
    onAdsHide.Add(this, [] { Ads::onBannerVisibilityChanged(false); });
}

void BannerController::ShowAds() {
    if (!enabled || isShowing) return;
    isShowing = true;
    AdsDisplayer* displayer = AvailableDisplayer();
    if (!displayer) return;
    SwitchTo(*displayer);
    TrackingManager::OnBannerShow(displayer->NetworkName(), displayer->Placement());
    onAdsShow(*displayer);
}

// A hide before any banner was ready cancels the show as well: the banner that loads later must not appear on a
// screen that has hidden it.
void BannerController::HideAds() {
    isShowing = false;
    // Emptied before the calls, so a listener that asks for DisplaySize already gets zero.
    if (AdsDisplayer* hidden = std::exchange(current, nullptr)) {
        hidden->Hide();
        onAdsHide(*hidden);
    }
}

Vec2 BannerController::DisplaySize() const {
    return current ? current->Size() : Vec2(0);
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) {
    AdsController::OnAdsLoaded(displayer, adsInfo);
    TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
    Ads::onBannerAdLoaded(displayer.NetworkName(), adsInfo);

    if (!isShowing) return displayer.Hide();
    // The lower order wins: with 2 on screen, a banner of order 1 replaces it, and one of 2 or 3
    // doesn't. A reload of the current displayer has an equal order, so it isn't reported as a new
    // show.
    if (current && displayer.config.order >= current->config.order) return;
    SwitchTo(displayer);
    onAdsShow(displayer);
    TrackingManager::OnBannerShow(displayer.NetworkName(), displayer.Placement());
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
    TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

void BannerController::SwitchTo(AdsDisplayer& displayer) {
    if (current) current->Hide();
    current = &displayer;
    displayer.Show();
}

} // namespace zelto::ads
