/*
 * Shows one point reward as locked, claimable or claimed, and passes its button's click on.
 * SetUnlocked and SetCanClaim can come in either order, since each redraws from both flags.
 */
#include "framework/progression/gatcha/widgets/UISpinPointReward.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(UISpinPointReward);

void UISpinPointReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pointText", pointText);
    f.Optional("lockNode", lockNode);
    f.Optional("canClaimNode", canClaimNode);
    f.Optional("claimedNode", claimedNode);
    f.Required("button", button);
}

void UISpinPointReward::OnStart() {
    button->onClick.Add(this, [this] { onClaimed(*this); });
}

void UISpinPointReward::SetData(const PointReward* const& shown) {
    reward = shown;
    if (pointText) pointText->SetText(std::to_string(reward->point));
}

void UISpinPointReward::SetUnlocked(bool value) {
    unlocked = value;
    if (lockNode) lockNode->SetActive(!unlocked);
    ShowState();
}

void UISpinPointReward::SetCanClaim(bool value) {
    canClaimed = value;
    ShowState();
}

// Before the threshold is reached neither node shows, whatever canClaimed says. Once it is,
// exactly one of the two applies, and the button works only while the reward is claimable.
void UISpinPointReward::ShowState() {
    if (canClaimNode) canClaimNode->SetActive(unlocked && canClaimed);
    if (claimedNode) claimedNode->SetActive(unlocked && !canClaimed);
    button->SetInteractable(unlocked && canClaimed);
}

} // namespace zelto
