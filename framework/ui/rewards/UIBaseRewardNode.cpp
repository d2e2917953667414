/*
 * Sets the looks of a reward widget as its owner asks. The state setters are independent: none of
 * them adjusts what another has set, so the owner calls each one whose state has changed. A click
 * is only passed on through onClaimClicked.
 */
#include "framework/ui/rewards/UIBaseRewardNode.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ui/rewards/UIRewardDetail.h"

namespace zelto {

REGISTER_CLASS(UIBaseRewardNode);

void UIBaseRewardNode::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("reward", reward);
    f.Optional("claimNode", claimNode);
    f.Optional("lockedNode", lockedNode);
    f.Optional("claimedNode", claimedNode);
    f.Optional("claimButton", claimButton);
}

void UIBaseRewardNode::OnAfterLoad() {
    // A part given in the fields is kept. The search includes inactive nodes, so a part that
    // starts hidden is found too.
    if (!reward) reward = GetNode().GetInChildren<UIRewardDetail>(Search::IncludeInactive);
    if (!claimButton) claimButton = GetNode().GetInChildren<Button>(Search::IncludeInactive);
}

void UIBaseRewardNode::OnStart() {
    if (claimButton) claimButton->onClick.Add(this, &UIBaseRewardNode::OnClaimClicked);
}

void UIBaseRewardNode::SetUnlocked(bool unlocked) {
    // Inverted, because the node is the locked look: true hides it.
    if (lockedNode) lockedNode->SetActive(!unlocked);
}

void UIBaseRewardNode::SetCanClaim(bool canClaim) {
    if (claimNode) claimNode->SetActive(canClaim);
    if (claimButton) claimButton->SetInteractable(canClaim);
}

void UIBaseRewardNode::SetClaimed(bool claimed) {
    if (claimedNode) claimedNode->SetActive(claimed);
}

void UIBaseRewardNode::SetReward(const RewardDetail& bundle) {
    if (reward) reward->SetData(bundle);
}

} // namespace zelto
