/*
 * Shows a rewarded ad on a click and passes its outcome to the handlers. Availability updates may
 * arrive at any point in between, so each refresh goes through ShowRewardedAvailability, which
 * keeps the button off while an answer is awaited or the button is held.
 */
#include "framework/ads/widgets/UIRewardAdsButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/Ads.h"
#include "framework/ads/controllers/FullScreenAdsController.h"

namespace zelto::ads {

REGISTER_CLASS(UIRewardAdsButton);

void UIRewardAdsButton::Describe(Fields& f) {
    UIAdsButton::Describe(f);
    f.Optional("action", action);
    f.Optional("onAdsRewarded", onAdsRewarded);
    f.Optional("onAdsCanceled", onAdsCanceled);
}

void UIRewardAdsButton::OnStart() {
    UIAdsButton::OnStart();
    if (Ads::Initialized()) return ListenForAbandonedShows();
    Ads::onInitialized.Add(this, [this] {
        ListenForAbandonedShows();
        UpdateAvailabilityAds();
    });
}

// A show that fails never answers: the press is over, and the next ad makes the button usable again.
void UIRewardAdsButton::ListenForAbandonedShows() {
    // The cast relies on the rewarded format's controller being a full-screen one; without a
    // controller nothing is subscribed.
    if (auto* rewarded = static_cast<FullScreenAdsController*>(Ads::GetAdsController(AdsType::REWARDED))) {
        rewarded->onShowAbandoned.Add(this, [this] { awaitingReward = false; });
    }
}

void UIRewardAdsButton::OnEnable() {
    Ads::Subscribe(this, &UIRewardAdsButton::UpdateAvailabilityAds, false);
    Ads::Subscribe(AdsType::REWARDED, this, &UIRewardAdsButton::UpdateAvailabilityAds, true);
    if (Ads::Initialized()) ShowRewardedAvailability();
}

void UIRewardAdsButton::OnDisable() {
    Ads::Unsubscribe(this);
    Ads::Unsubscribe(AdsType::REWARDED, this);
}

void UIRewardAdsButton::UpdateAvailabilityAds() {
    if (!Ads::Initialized()) return;
    SetActive(Ads::IsDisplayable(AdsType::REWARDED));
    ShowRewardedAvailability();
}

bool UIRewardAdsButton::IsReady() const {
    return Ads::IsAvailable(AdsType::REWARDED);
}

void UIRewardAdsButton::ShowRewardedAvailability() {
    ShowAvailability(IsReady());
    // This only blocks the press: with an ad ready, readyNode stays visible.
    if ((awaitingReward || held || !MayBePressed()) && button) button->SetInteractable(false);
}

void UIRewardAdsButton::Hold(bool value) {
    // Before ads are initialized the value is only stored, and the first refresh afterwards
    // applies it.
    held = value;
    if (Ads::Initialized()) ShowRewardedAvailability();
}

void UIRewardAdsButton::ShowAd() {
    // Set before the request, so that a refresh during the call can't enable the button.
    awaitingReward = true;
    Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName);
    // Nor does a request that was refused, such as one behind the level gate.
    if (!Ads::IsShowing(AdsType::REWARDED)) awaitingReward = false;
}

void UIRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
    // The flag is still set here, so this refresh leaves the button off while the handlers run. If
    // onAdsRewarded calls Hold(true), the refresh at the end keeps it off too, and Hold(false)
    // later enables it if an ad is ready.
    UpdateAvailabilityAds();
    showAdsCompleted(completed);
    (completed ? onAdsRewarded : onAdsCanceled)();
    awaitingReward = false;
    // What the handlers switched off stays off.
    if (Ads::Initialized()) ShowRewardedAvailability();
}

} // namespace zelto::ads
