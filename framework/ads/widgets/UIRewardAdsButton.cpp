#include "framework/ads/widgets/UIRewardAdsButton.h"

#include "engine/scene/SceneFields.h"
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
    if (Ads::Initialized()) ShowAvailability(Ads::IsAvailable(AdsType::REWARDED));
}

void UIRewardAdsButton::OnDisable() {
    Ads::Unsubscribe(this);
    Ads::Unsubscribe(AdsType::REWARDED, this);
}

void UIRewardAdsButton::UpdateAvailabilityAds() {
    if (!Ads::Initialized()) return;
    SetActive(Ads::IsDisplayable(AdsType::REWARDED));
    ShowAvailability(Ads::IsAvailable(AdsType::REWARDED));
}

void UIRewardAdsButton::ShowAd() {
    Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName);
}

void UIRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
    UpdateAvailabilityAds();
    showAdsCompleted(completed);
    (completed ? onAdsRewarded : onAdsCanceled)();
}

} // namespace zelto::ads
