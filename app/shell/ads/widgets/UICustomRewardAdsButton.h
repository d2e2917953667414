// Unlocks something after several rewarded ads. The count so far is saved.
#pragma once

#include "engine/text/Label.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"

class UICustomRewardAdsButton : public Component {
public:
    void UpdateProgressText();
    void OnRewarded();

    void Describe(Fields& f) override;

    Signal<> onUnlocked;

private:
    void OnStart() override;
    void OnEnable() override { UpdateProgressText(); }

    Ref<zelto::ads::UIRewardAdsButton> rewardAdsButton;
    Ref<Label> progressText;
    std::string saveKey;
    int requiredAds = 3;
};
