#include "app/shell/widgets/UIRewardAdsButton_Custom.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/Ads.h"

using zelto::ads::Ads;
using zelto::ads::AdsType;

REGISTER_CLASS(UIRewardAdsButton_Custom);

void UIRewardAdsButton_Custom::UpdateAvailabilityAds() {
    if (!Ads::Initialized()) return;
    const bool enabled = Ads::IsAdsEnabled(AdsType::REWARDED);
    SetActive(enabled && Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED));
    ShowAvailability(enabled && Ads::IsAvailable(AdsType::REWARDED));
    if (forceBlockInteractable) button->SetInteractable(false);
}

// The base's last word on the button knows nothing of the block.
void UIRewardAdsButton_Custom::OnEnable() {
    UIRewardAdsButton::OnEnable();
    UpdateAvailabilityAds();
}
