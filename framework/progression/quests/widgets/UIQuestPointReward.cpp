/*
 * Shows one threshold's reward as locked, ready or claimed, from two flags that the point bar
 * sets. SetUnlocked and SetCanClaim both redraw through ShowState. A click raises
 * onCheckClaimRewardHandle and changes nothing here; ClaimReward is what tells the point bar,
 * through onClaimed.
 */
#include "framework/progression/quests/widgets/UIQuestPointReward.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"

namespace zelto {
namespace {

constexpr int DimmedChildren = 2;
constexpr float DimmedAlpha = 0.5f;
constexpr float FadeSeconds = 0.1f;

} // namespace

REGISTER_CLASS(UIQuestPointReward);

void UIQuestPointReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("pointText", pointText);
    f.Optional("lockNode", lockNode);
    f.Optional("canClaimNode", canClaimNode);
    f.Optional("claimedNode", claimedNode);
    f.Optional("notifyObj", notifyObj);
    f.Optional("button", button);
    f.Optional("btnAnim", btnAnim);
    f.Optional("onCheckClaimRewardHandle", onCheckClaimRewardHandle);
    f.Optional("onClaimRewardHandle", onClaimRewardHandle);
    f.Action("OnClick", &UIQuestPointReward::OnClick);
    f.Action("ClaimReward", &UIQuestPointReward::ClaimReward);
}

void UIQuestPointReward::OnCreate() {
    if (!button) return;
    button->onClick.Add(this, &UIQuestPointReward::OnClick);
    // Looked up only when none was assigned, so an animation set in the scene wins.
    if (!btnAnim) btnAnim = button->Get<TweenAnimation>();
}

void UIQuestPointReward::SetData(const PointReward* const& shown) {
    reward = shown;
    if (pointText) pointText->SetText(std::to_string(reward->point));
}

void UIQuestPointReward::SetUnlocked(bool value) {
    unlocked = value;
    if (lockNode) lockNode->SetActive(!unlocked);
    ShowState();
}

void UIQuestPointReward::SetCanClaim(bool value) {
    canClaimed = value;
    ShowState();
    // The fade reads both flags but starts only here, so SetUnlocked has to be called first, as
    // UIQuestPointProgress::SetValue does.
    if (button) FadeButton();
}

void UIQuestPointReward::ClaimReward() {
    // The bar grants the reward in this callback, so listeners of onClaimRewardHandle run after
    // it.
    onClaimed(*this);
    onClaimRewardHandle();
    if (notifyObj) notifyObj->SetActive(false);
}

void UIQuestPointReward::ShowState() {
    if (canClaimNode) canClaimNode->SetActive(IsReady());
    // A threshold that is reached but can't be claimed counts as claimed. One not yet reached
    // shows neither node.
    if (claimedNode) claimedNode->SetActive(unlocked && !canClaimed);
    if (button) button->SetInteractable(IsReady());
    if (btnAnim) IsReady() ? btnAnim->Play() : btnAnim->Rewind();
}

void UIQuestPointReward::FadeButton() {
    // A button with fewer children is fine, since take stops at the end.
    for (const Node* child : button->GetNode().Children() | std::views::take(DimmedChildren)) {
        if (const Ref<Graphic> part = child->Get<Graphic>())
            Tween::Fade(part, IsReady() ? 1 : DimmedAlpha, FadeSeconds);
    }
}

} // namespace zelto
