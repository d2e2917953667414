// The base widget of one claimable reward: its bundle, three looks and a claim button. Every part is optional.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
} // namespace engine

struct RewardDetail;

namespace zelto {

class UIRewardDetail;

class UIBaseRewardNode : public Component {
public:
    void SetUnlocked(bool unlocked);
    void SetCanClaim(bool canClaim);
    void SetClaimed(bool claimed);
    void SetReward(const RewardDetail& bundle);

    void Describe(Fields& f) override;
    void OnAfterLoad() override;

    Event<> onClaimClicked;

protected:
    void OnStart() override;
    virtual void OnClaimClicked() { onClaimClicked(); }

    // These two are the first of their kind below it unless given.
    Ref<UIRewardDetail> reward;
    Ref<Button> claimButton;
    Ref<Node> claimNode;
    Ref<Node> lockedNode;
    Ref<Node> claimedNode;
};

} // namespace zelto
