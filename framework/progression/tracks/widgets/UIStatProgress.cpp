/*
 * Presents one step of a track and passes clicks on its two rewards to UserProgress. SetData has
 * to come before UpdateUI, as the latter reads the stored group and step unchecked. Every refresh
 * derives the reward states anew from the stat and the group, so the row keeps no claim state of
 * its own.
 */
#include "framework/progression/tracks/widgets/UIStatProgress.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/progression/tracks/UserProgress.h"
#include "framework/ui/rewards/UIUnlockContents.h"

namespace zelto {

REGISTER_CLASS(UIStatProgress);

void UIStatProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nameText", nameText);
    f.Optional("requireValueText", requireValueText);
    f.Optional("unlockContents", unlockContents);
    f.Optional("reward", reward);
    f.Optional("premiumReward", premiumReward);
    f.Optional("showAnimations", showAnimations);
}

// A row that was hidden in mid-animation must not come back half grown.
void UIStatProgress::OnEnable() {
    for (const Ref<TweenAnimation>& animation : showAnimations) animation->Complete();
}

void UIStatProgress::OnStart() {
    // The handlers look up the group and step at the click, so a row that is given another step
    // needs no new hooks.
    if (reward) reward->onClaimClicked.Add(this, &UIStatProgress::DoClaimReward);
    if (premiumReward) premiumReward->onClaimClicked.Add(this, &UIStatProgress::DoClaimPremiumReward);
}

void UIStatProgress::SetData(std::shared_ptr<StatProgressGroup> track, const ProgressDetail& step) {
    group = std::move(track);
    detail = &step;
    UpdateUI();
}

void UIStatProgress::UpdateUI() {
    // A name that is no term is shown as it stands.
    if (nameText) nameText->SetTerm(detail->displayName);
    if (requireValueText) requireValueText->SetText(std::to_string(detail->requireValue));
    SetUnlockContents(detail->UnlockContents());
    if (reward) ShowReward(*reward, false);
    if (premiumReward) ShowReward(*premiumReward, true);
}

void UIStatProgress::SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents) {
    if (unlockContents) unlockContents->SetData(contents);
}

// The buffered stat is preferred where the track has one. A Passive track compares with statValue,
// others with requireValue: at a stat of 5, a Passive step with statValue 5 and requireValue 300
// is passed.
bool UIStatProgress::IsPassed() const {
    const StatProgressGroupDetail& track = *group->Detail();
    const int value = UserData::Stat(track.bufferedStatId != NoId ? track.bufferedStatId : track.statId).AsInt();
    return value >= (track.type == StatProgressType::Passive ? detail->statValue : detail->requireValue);
}

void UIStatProgress::ShowReward(UIProgressReward& node, bool premium) const {
    const bool passed = IsPassed();
    const bool open = passed && (!premium || group->PaidPremium());
    const bool waits = group->CanClaimReward(*detail, premium);
    node.SetReward(premium ? detail->premiumReward : detail->reward);
    node.SetUnlocked(open);
    node.SetCanClaim(passed && waits);
    // Claimed is inferred, not stored: the reward is open and no longer waits. An unpaid premium
    // reward therefore never appears claimed.
    node.SetClaimed(open && !waits);
}

void UIStatProgress::Claim(bool premium) {
    UserProgress::Ins()->ClaimReward(group->Id(), detail, premium);
    // Reads the state back instead of assuming success, so a refused claim isn't shown as claimed.
    UpdateUI();
}

void UIStatProgress::PlayShowAnimation() {
    for (const Ref<TweenAnimation>& animation : showAnimations) animation->Restart();
}

} // namespace zelto
