// The end of a money-ladder run: "WS_ClaimReward" pays the safe rung reached (twice after an ad), "WS_YouLose" says
// that nothing was reached. Neither closes itself on a claim; going home hides them with every other popup.
#pragma once

#include <string>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

class UIObjectFlyingAnimation;

namespace CoreKavo {

class ClaimRewardPopup : public zelto::BasePopup {
public:
    static Ref<ClaimRewardPopup> Show(int value, std::string trackingName, Callback<> onClaimNormal,
                                      Callback<> onClaimAds);
    void Describe(Fields& f) override;

    void ClaimButtonClick();
    void ClaimAdsButtonClick();
    // Both claims grow in over `timePerTween`, taking no tap until they stand.
    void ShowClaimButtons();
    // From a claim to its action: the coins' flight and `collectDelay`.
    float CollectTime() const;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnWillHide() override;
    void Claimed(int shown, const Callback<>& action);

    Ref<Label> rewardText;
    Ref<Node> claimButtonContainer;
    Ref<Node> disableButtonContainer;
    Ref<Node> claimButton;
    Ref<Node> claimAdsButton;
    // Ten coins fly from here to its target icon at a claim.
    Ref<UIObjectFlyingAnimation> coinAnimation;
    float collectDelay = 0.5f;
    float timePerTween = 0.4f;
    int reward = 0;
    std::string trackingName;
    Callback<> onClaimNormal;
    Callback<> onClaimAds;
    bool claimed = false;
};

class YouLosePopup : public zelto::BasePopup {
public:
    static Ref<YouLosePopup> Show(Callback<> onAction);
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnWillHide() override;

    Callback<> onAction;
};

} // namespace CoreKavo
