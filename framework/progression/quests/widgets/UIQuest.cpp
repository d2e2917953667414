/*
 * Shows one quest and redraws it whenever that quest notifies. The quest comes either from
 * questId, looked up on enable, or from SetData, and OnNotify leads to UpdateUI, which fills
 * whichever parts are set. Clicks run the other way: DoClaim hands the quest to UserQuest, and
 * DoNavigation hands its target to NavigationHandler.
 */
#include "framework/progression/quests/widgets/UIQuest.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/requests/NavigationHandler.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "framework/ui/widgets/UIProgress.h"

namespace zelto {

REGISTER_CLASS(UIQuest);

void UIQuest::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("questId", questId);
    f.Optional("nameText", nameText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("pointRewardText", pointRewardText);
    f.Optional("progressor", progressor);
    f.Optional("progress", progress);
    f.Optional("rewardsContainer", rewardsContainer);
    f.Optional("claimButton", claimButton);
    f.Optional("navigationButton", navigationButton);
    f.Optional("hideClaimButtonWhenInProgress", hideClaimButtonWhenInProgress);
    f.Optional("hideClaimButtonWhenClaimed", hideClaimButtonWhenClaimed);
    f.Optional("claimedNode", claimedNode);
    f.Optional("inProgressNode", inProgressNode);
}

void UIQuest::OnStart() {
    if (claimButton) claimButton->onClick.Add(this, &UIQuest::DoClaim);
    if (navigationButton) navigationButton->onClick.Add(this, &UIQuest::DoNavigation);
}

void UIQuest::OnEnable() {
    // With questId left at NoId, the quest given earlier through SetData is kept and observed
    // again.
    if (questId.id != NoId) quest = UserQuest::Ins()->Find(questId);
    if (quest) quest->Subscibe(this);
}

void UIQuest::OnDisable() {
    if (quest) quest->Unsubcribe(this);
}

void UIQuest::SetData(const std::shared_ptr<zelto::Quest>& shown) {
    // The old quest is dropped first, or its notifications would go on redrawing a row that now
    // shows another one.
    if (quest) quest->Unsubcribe(this);
    quest = shown;
    if (quest) quest->Subscibe(this);
}

// Reads quest without a null test, so it may run only while a quest is set.
void UIQuest::UpdateUI() {
    const QuestDetail& detail = *quest->Detail();
    if (nameText) nameText->SetTerm(detail.displayName);
    if (descriptionText) descriptionText->SetTerm(detail.description);
    ShowProgress();
    if (pointRewardText && detail.pointEnabled) pointRewardText->SetText(std::to_string(detail.point));
    if (rewardsContainer && quest->Reward()) rewardsContainer->SetData(*quest->Reward());
    ShowStatus();
}

void UIQuest::ShowProgress() {
    if (progressor) {
        progressor->SetRange(0, static_cast<float>(quest->RequireValue()));
        progressor->SetValue(static_cast<float>(quest->Progress().value));
    }
    if (progress) progress->SetProgress(quest->Progress().value, quest->RequireValue());
}

void UIQuest::ShowStatus() {
    if (claimButton) {
        // Each flag hides the button in its own case. With hideClaimButtonWhenInProgress on and
        // the other off, an unfinished quest hides it and a claimed one leaves that to CanClaim.
        const bool isHidden =
            (hideClaimButtonWhenInProgress && !quest->CanClaim()) || (hideClaimButtonWhenClaimed && quest->Claimed());
        claimButton->SetInteractable(quest->AwaitsClaim());
        claimButton->SetActive(!isHidden);
    }
    if (claimedNode) claimedNode->SetActive(quest->Claimed());
    if (inProgressNode) inProgressNode->SetActive(!quest->CanClaim());
    if (navigationButton) navigationButton->SetInteractable(quest->Detail()->isNavigation && !quest->CanClaim());
}

void UIQuest::DoClaim() {
    // The copy keeps this quest alive and fixed while onQuestClaimed runs, even if a listener
    // gives the row another quest.
    const std::shared_ptr<zelto::Quest> claimed = quest;
    if (!claimed || !claimed->AwaitsClaim()) return;
    // Raised before the claim, so that UIQuestGroup has noted the row by the time the claim
    // changes the group's points.
    onQuestClaimed(*this);
    if (autoConsumeReward) UserQuest::DoClaim(claimed);
}

void UIQuest::DoNavigation() {
    if (quest && quest->Detail()->isNavigation) NavigationHandler::Ins()->DoNavigate(quest->Detail()->navigationId);
}

} // namespace zelto
