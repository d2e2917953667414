/*
 * Refreshes a rewarded-ad button in a fixed order: visibility, then readiness, then the owner's
 * block.
 */
#include "app/shell/widgets/UIRewardAdsButton_Custom.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/Ads.h"

using zelto::ads::Ads;
using zelto::ads::AdsType;

REGISTER_CLASS(UIRewardAdsButton_Custom);

void UIRewardAdsButton_Custom::UpdateAvailabilityAds() {
    // Until the ads are initialised the button stays as it was.
    if (!Ads::Initialized()) return;
    SetActive(Ads::IsAdsEnabled(AdsType::REWARDED) && Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED));
    ShowAvailability(IsReady());
    // Last, so that the block overrides whatever ShowAvailability set.
    if (!MayBePressed()) button->SetInteractable(false);
}

bool UIRewardAdsButton_Custom::IsReady() const {
    return Ads::IsAdsEnabled(AdsType::REWARDED) && Ads::IsAvailable(AdsType::REWARDED);
}
