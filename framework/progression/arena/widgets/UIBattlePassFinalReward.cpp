/*
 * Two cells for the final reward that keep their highlight in step with UserArena. Enabling them
 * subscribes through ObserveSeason(), which runs OnNotify() at once, and each later notification
 * asks CanClaimFinalReward() again. SetData() supplies the reward to draw, and only
 * UIBattlePassFinalReward passes a click on to ClaimFinalReward().
 */
#include "framework/progression/arena/widgets/UIBattlePassFinalReward.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/progress/BattlePassSeason.h"
#include "framework/progression/arena/UserArena.h"

using namespace zelto;

namespace {

constexpr const char* BattlePassScope = "Battle Pass";

// Says whether the final reward can be claimed.
bool ShowHighlight(const Ref<Node>& highlight) {
    // Asked even without a highlight node, since both callers keep the answer in canClaimed.
    const bool canClaim = UserArena::Ins()->CanClaimFinalReward();
    if (highlight) highlight->SetActive(canClaim);
    return canClaim;
}

} // namespace

REGISTER_CLASS(UIBattlePassFinalReward);
REGISTER_CLASS(UIBattlePassFinalCell);

void UIBattlePassFinalReward::Describe(Fields& f) {
    UIBaseRewardNode::Describe(f);
    f.Optional("highlightNode", highlightNode);
}

void UIBattlePassFinalReward::OnEnable() {
    ObserveSeason({BattlePassScope});
}

void UIBattlePassFinalReward::SetData(const BattlePassLevel& level) {
    // Only the free bundle is shown, which is also the one that ClaimFinalReward() grants.
    SetReward(level.reward);
}

void UIBattlePassFinalReward::OnNotify(IObservable&, const Scopes&) {
    canClaimed = ShowHighlight(highlightNode);
}

void UIBattlePassFinalReward::OnClaimClicked() {
    UIBaseRewardNode::OnClaimClicked();
    // ClaimFinalReward() checks the level and experience itself, so a click that comes too early
    // grants nothing.
    UserArena::Ins()->ClaimFinalReward();
}

void UIBattlePassFinalCell::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("reward", reward);
    f.Optional("highlightNode", highlightNode);
    f.Optional("showAnimations", showAnimations);
}

void UIBattlePassFinalCell::OnEnable() {
    // An animation cut off by disabling is brought to its end, so the cell doesn't reappear half
    // shown.
    for (const Ref<TweenAnimation>& animation : showAnimations) animation->Complete();
    ObserveSeason({BattlePassScope});
}

void UIBattlePassFinalCell::SetData(const BattlePassLevel& level) {
    if (reward) reward->SetReward(level.reward);
}

void UIBattlePassFinalCell::PlayShowAnimation() {
    for (const Ref<TweenAnimation>& animation : showAnimations) animation->Restart();
}

void UIBattlePassFinalCell::OnNotify(IObservable&, const Scopes&) {
    canClaimed = ShowHighlight(highlightNode);
}
