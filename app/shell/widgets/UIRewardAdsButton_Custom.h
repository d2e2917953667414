// A rewarded-ad button that also hides when rewarded ads are switched off, and that its owner can block.
#pragma once

#include "framework/ads/widgets/UIRewardAdsButton.h"

class UIRewardAdsButton_Custom : public zelto::ads::UIRewardAdsButton {
public:
    void UpdateAvailabilityAds() override;

    // Takes effect with the next update.
    bool forceBlockInteractable = false;

private:
    bool IsReady() const override;
    bool MayBePressed() const override { return !forceBlockInteractable; }
};
