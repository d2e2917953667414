/*
 * Draws a group's points on a bar and places a reward view at each threshold. SetQuestGroup must
 * come first, as it sets the range and builds the views that SetValue then unlocks or marks as
 * claimable. A claim raised by a view returns through OnRewardClicked to DoClaimReward, which
 * grants the reward and records it in the group.
 */
#include "framework/progression/quests/widgets/UIQuestPointProgress.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/records/Lookup.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/progression/quests/UserQuest.h"

namespace zelto {

REGISTER_CLASS(UIQuestPointProgress);

void UIQuestPointProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressText", progressText);
    f.Optional("progressor", progressor);
    f.Optional("rewardContainer", rewardContainer);
}

void UIQuestPointProgress::SetQuestGroup(const std::shared_ptr<zelto::QuestGroup>& questGroup) {
    const std::vector<PointReward>& thresholds = questGroup->Detail()->pointRewards;
    if (thresholds.empty()) return;
    group = questGroup;
    // The largest threshold is searched for, so the list needn't be sorted.
    maxRequired = std::ranges::max_element(thresholds, {}, &PointReward::point)->point;
    if (progressor) progressor->SetRange(0, static_cast<float>(maxRequired));

    // The views keep pointers into the group's detail, which must therefore outlive them.
    rewards.SetList(rewardContainer, PointersTo(thresholds), [this](UIQuestPointReward& view) {
        const float share = static_cast<float>(view.Reward()->point) / static_cast<float>(std::max(maxRequired, 1));
        const float width = rewardContainer->Size().x;
        // Measured from the container's pivot: with a width of 400 and a pivot of 0.5, a threshold
        // of 75 out of 100 lands at (0.75 - 0.5) * 400 = 100.
        view.GetNode().SetAnchoredPosition({(share - rewardContainer->Pivot().x) * width, 0});
        view.onClaimed = {this, &UIQuestPointProgress::OnRewardClicked};
    });
}

void UIQuestPointProgress::SetValue(int point) {
    if (progressText) progressText->SetText(fmt::format("{}/{}", point, maxRequired));
    if (progressor) progressor->SetValue(static_cast<float>(point));
    for (const Ref<UIQuestPointReward>& view : rewards.UIList()) {
        // A view without a reward has no threshold to compare.
        if (!view->Reward()) continue;
        view->SetUnlocked(point >= view->Reward()->point);
        view->SetCanClaim(group->CanClaim(view->Reward()->point));
    }
}

void UIQuestPointProgress::OnRewardClicked(UIQuestPointReward& uiQuestKeyReward) {
    // Asks the group again, so a second call for a threshold already claimed grants nothing.
    if (group->CanClaim(uiQuestKeyReward.Reward()->point)) DoClaimReward(uiQuestKeyReward, 1);
}

void UIQuestPointProgress::DoClaimReward(UIQuestPointReward& uiQuestKeyReward, int multiply) {
    const PointReward& threshold = *uiQuestKeyReward.Reward();
    // The reward and its claim reach the disk in one write.
    const LocalData::Together together({UserQuest::Ins()});
    RewardConsumer::ConsumeReward(threshold.reward, multiply);
    group->DoClaim(threshold.point);
    // Updates the view at once, without waiting for the next SetValue.
    uiQuestKeyReward.SetCanClaim(false);
}

} // namespace zelto
