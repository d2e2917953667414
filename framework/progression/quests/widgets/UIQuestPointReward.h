// The reward at one threshold of a point bar. A click only asks: the hosting screen calls ClaimReward.
#pragma once

#include "engine/motion/TweenAnimation.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/core/definitions/rewards/PointReward.h"

namespace zelto {

class UIQuestPointReward : public BaseUIData<const PointReward*> {
public:
    const PointReward* Reward() const { return reward; }
    void SetData(const PointReward* const& shown) override;
    // Its threshold is reached.
    void SetUnlocked(bool value);
    // It hasn't been claimed.
    void SetCanClaim(bool value);

    void OnClick() { onCheckClaimRewardHandle(); }
    void ClaimReward();

    void Describe(Fields& f) override;

    Callback<UIQuestPointReward&> onClaimed;
    Signal<> onCheckClaimRewardHandle;
    Signal<> onClaimRewardHandle;

protected:
    void OnCreate() override;

private:
    bool IsReady() const { return unlocked && canClaimed; }
    void ShowState();
    void FadeButton();

    Ref<Label> pointText;
    Ref<Node> lockNode;
    Ref<Node> canClaimNode;
    Ref<Node> claimedNode;
    Ref<Node> notifyObj;
    // Its first two children, a picture and a label, are dimmed unless the reward is ready.
    Ref<Button> button;
    // The button's own unless given.
    Ref<TweenAnimation> btnAnim;

    const PointReward* reward = nullptr;
    bool unlocked = false;
    bool canClaimed = false;
};

} // namespace zelto
