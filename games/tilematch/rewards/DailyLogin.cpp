/*
 * Opens the login calendar for both modes, draws its day slots and keeps the home badge up to
 * date. A slot reads its quest through its UIQuest and takes the look of a claimable, a claimed or
 * a coming day. A claim closes the popups, and a calendar that starts to close notifies one scope
 * on UserQuest, to which the badges subscribe while enabled. A badge keeps no state about the day:
 * it asks the quests again at each redraw.
 */
#include "games/tilematch/rewards/DailyLogin.h"

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/progression/quests/widgets/UIQuest.h"
#include "framework/ui/collecting/CollectingManager.h"

namespace Match3 {
REGISTER_CLASS(DailyLoginPopup);
REGISTER_CLASS(UIDailyLoginSlot);
REGISTER_CLASS(UIDailyLoginStatus);
REGISTER_CLASS(UIDailyLoginButton);

Ref<DailyLoginPopup> DailyLoginPopup::Show() {
    return ShowWithParamsAndMethod<DailyLoginPopup>("DailyLogin", zelto::PopupShowMethod::NO_QUEUE);
}

void DailyLoginPopupBase::OnWillHide() {
    // The badges redraw shortly after the calendar starts to close, whatever the time scale.
    Tween::Delay(App, 0.1f, [] {
        // The delay hangs on App and captures nothing of the popup, so it still runs once the
        // popup is gone. The quests are looked up when it fires.
        if (const Ref<zelto::UserQuest> quests = zelto::UserQuest::Ins()) quests->Notify({kStatusScope});
    }).Unscaled();
    BasePopup::OnWillHide();
}

void UIDailyLoginSlot::Describe(Fields& f) {
    Component::Describe(f);
    // Required because the slot uses it unchecked; the other references are tested before use.
    f.Required("uiQuest", uiQuest);
    f.Optional("slotFrame", slotFrame);
    f.Optional("icons", icons);
    f.Optional("animatorReward", animatorReward);
    f.Optional("listQty", listQty);
    f.Optional("canClaimSpr", canClaimSpr);
    f.Optional("claimedSpr", claimedSpr);
    f.Optional("nextClaimSpr", nextClaimSpr);
    f.Optional("hide", hide);
    f.Optional("imgChest", imgChest);
    f.Optional("chestAnimator", chestAnimator);
}

void UIDailyLoginSlot::OnEnable() {
    uiQuest->onQuestClaimed = {this, &UIDailyLoginSlot::OnClaimed};
    UpdateUI();
}

void UIDailyLoginSlot::OnDisable() {
    uiQuest->onQuestClaimed = nullptr;
}

void UIDailyLoginSlot::UpdateUI() {
    const std::shared_ptr<zelto::Quest> quest = uiQuest->Quest();
    if (!quest) return;
    const bool canClaim = quest->CanClaim();
    if (chestAnimator) chestAnimator->SetActive(canClaim);
    // A claimed day that can't be claimed again gets nextClaimSpr here for now; the last block
    // replaces it.
    if (slotFrame) slotFrame->SetSprite(canClaim ? canClaimSpr : nextClaimSpr);
    const bool future = !quest->Claimed() && !canClaim;
    if (hide && future) {
        if (imgChest) imgChest->SetActive(true);
        for (const Ref<Node>& animator : animatorReward) {
            if (animator) animator->SetActive(false);
        }
    } else if (const RewardDetail* bundle = quest->Reward()) {
        if (imgChest) imgChest->SetActive(false);
        const std::vector<RewardObject> rewards = bundle->Rewards();
        // Reward i goes with icon i, quantity i and animator i. Lists may be shorter: with three
        // rewards and two icons, the third reward draws no icon.
        for (size_t i = 0; i < rewards.size(); ++i) {
            if (i < icons.size() && icons[i]) icons[i]->SetSprite(rewards[i].Icon());
            if (i < listQty.size() && listQty[i]) {
                // A ranged amount is drawn anew at each read, as the calendar has always shown it.
                const int amount = rewards[i].Amount();
                // An amount of 1 shows the reward's name, an amount of 5 shows "x5".
                listQty[i]->SetText(amount == 1 ? rewards[i].DisplayName() : "x" + std::to_string(amount));
            }
            if (canClaim && i < animatorReward.size() && animatorReward[i]) animatorReward[i]->SetActive(true);
        }
    }
    // Must come last, so that the claimed look wins over the frame and the animators set above.
    if (quest->Claimed()) {
        if (slotFrame) slotFrame->SetSprite(claimedSpr);
        for (const Ref<Node>& animator : animatorReward) {
            if (animator) animator->SetActive(false);
        }
    }
}

void UIDailyLoginSlot::OnClaimed(zelto::UIQuest& /*quest*/) {
    // Raised before the quest pays: the rewards fly to the bar as every popup closes.
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins()) {
        collecting->SetAllowCollect(true);
    }
    Popups::HideAll();
}

void UIDailyLoginStatus::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("questGroupId", questGroupId);
    f.Optional("canRewardImage", canRewardImage);
    f.Optional("timeNode", timeNode);
}

void UIDailyLoginStatus::OnEnable() {
    // Both modes' popups notify this one scope, so closing either calendar redraws the enabled
    // badges of both.
    zelto::UserQuest::Ins()->Subscribe(DailyLoginPopup::kStatusScope, this, &UIDailyLoginStatus::SetStatus);
}

void UIDailyLoginStatus::OnDisable() {
    zelto::UserQuest::Ins()->Unsubscribe(DailyLoginPopup::kStatusScope, this);
}

// For group 3310 the answer is yes until the player holds the group; group 3300 goes straight to
// HaveReward.
bool UIDailyLoginStatus::CanClaim() const {
    const Ref<zelto::UserQuest> quests = zelto::UserQuest::Ins();
    // The pair's calendar starts when it first opens, with its first day waiting.
    if (questGroupId == Ziriz2::kDailyLoginGroupId && !quests->FindGroup(questGroupId)) return true;
    return quests->HaveReward(questGroupId);
}

void UIDailyLoginStatus::SetStatus() {
    const bool canClaim = CanClaim();
    if (canRewardImage) canRewardImage->SetActive(canClaim);
    if (timeNode) timeNode->SetActive(!canClaim);
}

void UIDailyLoginButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(DailyLoginPopup);
REGISTER_CLASS(UIDailyLoginButton);

Ref<DailyLoginPopup> DailyLoginPopup::Show() {
    // A player who never opens the pair's calendar carries none; the first opening counts its first login day.
    if (const Ref<zelto::UserQuest> quests = zelto::UserQuest::Ins();
        quests && !quests->FindGroup(kDailyLoginGroupId)) {
        // Activated before the popup is shown, so that the slots can find their quests once
        // enabled: UpdateUI leaves a slot untouched when it has none. From then on the badge's
        // answer comes from HaveReward.
        quests->ActiveNewGroups({kDailyLoginGroupId});
    }
    return ShowWithParamsAndMethod<DailyLoginPopup>("DailyLogin", zelto::PopupShowMethod::NO_QUEUE);
}

void UIDailyLoginButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
}

} // namespace Ziriz2
