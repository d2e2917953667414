/*
 * Shows one achievement and passes a click on its button to UserAchievement. The labels, icon and
 * button are filled in OnNotify alone, so SetData merely moves the subscription from the old
 * achievement to the new one. OnEnable and OnDisable take up and drop that subscription with the
 * row.
 */
#include "framework/progression/achievements/widgets/UIAchievement.h"

#include "engine/scene/SceneFields.h"
#include "framework/progression/achievements/UserAchievement.h"
#include "framework/ui/rewards/UIRewardDetail.h"
#include "framework/ui/widgets/UIProgress.h"

namespace zelto {

REGISTER_CLASS(UIAchievement);

void UIAchievement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("claimedText", claimedText);
    f.Optional("icon", icon);
    f.Optional("progress", progress);
    f.Optional("rewardContainer", rewardContainer);
    f.Optional("claimButton", claimButton);
}

void UIAchievement::OnStart() {
    // Added once, but `achievement` is read at the click, so the button claims whatever the row
    // shows by then. Claim ignores null.
    if (claimButton) claimButton->onClick.Add(this, [this] { UserAchievement::Ins()->Claim(achievement); });
}

void UIAchievement::OnEnable() {
    if (achievement) achievement->Subscibe(this);
}

void UIAchievement::OnDisable() {
    if (achievement) achievement->Unsubcribe(this);
}

void UIAchievement::SetData(const std::shared_ptr<zelto::Achievement>& shown) {
    // Without this the row would still be redrawn for changes to the achievement it showed before.
    if (achievement) achievement->Unsubcribe(this);
    achievement = shown;
    if (achievement) achievement->Subscibe(this);
}

void UIAchievement::OnNotify(IObservable&, const Scopes&) {
    // Needs no null test, because the row subscribes only while it has an achievement and SetData
    // unsubscribes before replacing it.
    const AchievementDetail& detail = *achievement->Detail();
    if (titleText) titleText->SetTerm(detail.name);
    if (descriptionText) descriptionText->SetTerm(detail.description);
    if (icon) icon->SetSprite(detail.icon);
    if (progress) progress->SetProgress(achievement->Progress(), detail.require.value);
    if (rewardContainer) rewardContainer->SetData(detail.reward);
    if (claimedText && achievement->Claimed()) claimedText->SetTerm("TXT_ACHIEVEMENT_CLAIMED");
    if (claimButton) claimButton->SetInteractable(achievement->AwaitsClaim());
}

} // namespace zelto
