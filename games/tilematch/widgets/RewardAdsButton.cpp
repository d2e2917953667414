#include "games/tilematch/widgets/RewardAdsButton.h"

#include "engine/scene/SceneFields.h"
#include "framework/ads/Ads.h"

namespace Match3 {

REGISTER_CLASS(RewardAdsButton);

using zelto::ads::Ads;
using zelto::ads::AdsType;

void RewardAdsButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("readyNode", readyNode);
    f.Optional("notAvailableNode", notAvailableNode);
    f.Optional("action", action);
    f.Optional("adsPlacementName", adsPlacementName);
    f.Optional("onAdsRewarded", onAdsRewarded);
    f.Optional("onAdsCanceled", onAdsCanceled);
    f.Optional("spriteRenderer", spriteRenderer);
    f.Action("OnButtonClicked", &RewardAdsButton::OnButtonClicked);
}

void RewardAdsButton::OnCreate() {
    if (!spriteRenderer) spriteRenderer = Get<Graphic>();
}

void RewardAdsButton::OnEnable() {
    Ads::Subscribe(this, &RewardAdsButton::UpdateAvailabilityAds, false);
    Ads::Subscribe(AdsType::REWARDED, this, &RewardAdsButton::UpdateAvailabilityAds, true);
}

void RewardAdsButton::OnDisable() {
    Ads::Unsubscribe(this);
    Ads::Unsubscribe(AdsType::REWARDED, this);
}

void RewardAdsButton::UpdateAvailabilityAds() {
    // Unlike the interface's ad buttons, it doesn't wait for the ads to start.
    SetActive(Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED));
    const bool available = Ads::IsAvailable(AdsType::REWARDED);
    if (readyNode) readyNode->SetActive(available);
    if (notAvailableNode) notAvailableNode->SetActive(!available);
    // The facade's own changes while the ad runs leave the sprite away.
    if (spriteRenderer && !waiting) spriteRenderer->maskInteraction = MaskInteraction::Default;
}

void RewardAdsButton::OnButtonClicked() {
    if (waiting) return;
    if (spriteRenderer) spriteRenderer->maskInteraction = MaskInteraction::VisibleInside;
    // A refused request never ends by itself: it is a cancel now, so the paused level goes on.
    if (!Ads::IsDisplayable() || !Ads::IsDisplayable(AdsType::REWARDED) || !Ads::IsAvailable(AdsType::REWARDED)) {
        UpdateAvailabilityAds();
        onAdsCanceled();
        return;
    }
    waiting = true;
    Ads::ShowRewardAds(action, {this, [this](bool rewarded) { OnCompleted(rewarded); }}, adsPlacementName);
}

void RewardAdsButton::OnCompleted(bool rewarded) {
    waiting = false;
    UpdateAvailabilityAds();
    if (rewarded) {
        onAdsRewarded();
    } else {
        onAdsCanceled();
    }
}

} // namespace Match3
