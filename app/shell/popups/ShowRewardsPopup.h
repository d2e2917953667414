// Presents rewards that have been granted: they fly out of a chest, and an ad grants them once more.
#pragma once

#include <vector>

#include "app/shell/popups/UIPopupExt.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Template.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"
#include "framework/ui/rewards/UIConsumedReward.h"

inline namespace engine {
class Animator;
} // namespace engine

namespace zelto {
class SoundyPlayer;
namespace ads {
class UIRewardAdsButton;
}
} // namespace zelto

class ShowRewardsPopup : public UIPopupExt {
public:
    // An empty text leaves the authored one.
    static Ref<ShowRewardsPopup> Show(const ConsumedRewards& rewards, std::string_view title = {},
                                      std::string_view description = {}, std::string_view showChestTrigger = {});

    void Describe(Fields& f) override;

private:
    struct Flight {
        Ref<Node> reward;
        Ref<Node> slot;
    };

    void OnCreate() override;
    void OnShow() override;
    void OnShowDone() override;

    void CreateRewards();
    Routine Reveal();
    void ShowButtons();
    Tween Appear(const TweenTarget& target, float seconds) const;
    void OnClaimWithAds();

    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Node> chestImage;
    Ref<Animator> chestAnimator;
    Ref<Button> claimButton;
    Ref<zelto::ads::UIRewardAdsButton> claimWithAdsButton;
    Ref<Label> claimWithAdsText;
    Ref<Node> rewardStartContainer;
    Ref<Node> rewardTargetContainer;
    Template<> rewardSlotPrefab;
    Template<zelto::UIConsumedReward> rewardPrefab;
    Curve appearCurve;
    Ref<zelto::SoundyPlayer> appearSfx;
    Ref<zelto::SoundyPlayer> showChestSfx;
    Ref<zelto::SoundyPlayer> rewardSfx;
    // Only the label's: the ad always grants one more copy.
    int multipleAdsClaim = 2;
    float delayStartDuration = 1;
    float appearDuration = 0.5f;
    float showChestDuration = 0.5f;
    float rewardMovingDuration = 0.5f;
    float rewardMovingInterval = 0.5f;
    std::string showChestTrigger = "open";

    ConsumedRewards rewards;
    std::vector<Flight> uiRewards;
};
