#include "framework/ads/widgets/UIRewardAdsButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/Ads.h"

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
    if (!Ads::Initialized()) Ads::onInitialized.Add(this, &UIRewardAdsButton::UpdateAvailabilityAds);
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

void UIRewardAdsButton::ShowRewardedAvailability() {
    ShowAvailability(Ads::IsAvailable(AdsType::REWARDED));
    if ((awaitingReward || held) && button) button->SetInteractable(false);
}

void UIRewardAdsButton::Hold(bool value) {
    held = value;
    if (Ads::Initialized()) ShowRewardedAvailability();
}

void UIRewardAdsButton::ShowAd() {
    awaitingReward = true;
    Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName);
}

void UIRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
    UpdateAvailabilityAds();
    showAdsCompleted(completed);
    (completed ? onAdsRewarded : onAdsCanceled)();
    awaitingReward = false;
    // What the handlers switched off stays off.
    if (Ads::Initialized()) ShowRewardedAvailability();
}

} // namespace zelto::ads
