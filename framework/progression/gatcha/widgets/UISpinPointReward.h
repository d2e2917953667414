// The reward at one threshold of the wheel's point track.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/core/definitions/rewards/PointReward.h"

namespace zelto {

class UISpinPointReward : public BaseUIData<const PointReward*> {
public:
    const PointReward* Reward() const { return reward; }
    void SetData(const PointReward* const& shown) override;
    // Its threshold is reached.
    void SetUnlocked(bool value);
    // It hasn't been claimed.
    void SetCanClaim(bool value);

    void Describe(Fields& f) override;

    Callback<UISpinPointReward&> onClaimed;

protected:
    void OnStart() override;

private:
    void ShowState();

    Ref<Label> pointText;
    Ref<Node> lockNode;
    Ref<Node> canClaimNode;
    Ref<Node> claimedNode;
    Ref<Button> button;

    const PointReward* reward = nullptr;
    bool unlocked = false;
    bool canClaimed = false;
};

} // namespace zelto
