/*
 * Fills the daily quest popup whenever it is shown, and reports its opening and closing to
 * tracking. OnShow empties the container, and AddBlock then builds a block for each list that has
 * quests and ties the block's callbacks to this popup. Those callbacks count clicks for the report
 * that OnHide sends, and play the currency animation once a quest is claimed.
 */
#include "app/features/dailyquests/UIDailyQuestPopup.h"

#include "app/features/dailyquests/DailyQuestSaveData.h"
#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/dailyquests/UIDailyQuest.h"
#include "app/features/dailyquests/UIDailyQuestGroup.h"
#include "app/shell/counters/UICustomCurrency.h"
#include "app/shell/counters/UIMainMenuCurrencyAnimationController.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"

namespace Feature::DailyQuest {

REGISTER_CLASS(UIDailyQuestPopup);

Ref<UIDailyQuestPopup> UIDailyQuestPopup::Show() {
    return BasePopup::Show<UIDailyQuestPopup>("DailyQuestPopup", zelto::PopupShowMethod::NO_QUEUE);
}

void UIDailyQuestPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("containerQuestGroup", containerQuestGroup);
    f.Required("questGroupPrefab", questGroupPrefab);
    f.Required("questPrefab", questPrefab);
    f.Required("customCurrency", customCurrency);
}

void UIDailyQuestPopup::OnShow() {
    BasePopup::OnShow();
    DailyQuestSaveData::Ins()->IncreaseOpenQuestPopupCount(1);
    DailyQuestTracking::SendDailyTaskOpen(DailyQuestService::AllTodayQuests());

    // Blocks from an earlier showing would otherwise be listed again beside the new ones.
    for (const Ref<Node>& block : containerQuestGroup->ChildRefs()) {
        block->SetActive(false);
        block->Destroy();
    }
    AddBlock(nullptr, DailyQuestService::GetSeparateQuests());
    for (const TodayGroup& today : DailyQuestService::GetTodayQuests()) AddBlock(today.group.get(), today.quests);
    // OnHide subtracts this from the time at closing, so it has to be set anew on every showing.
    openTimestamp = Time::Now();
}

void UIDailyQuestPopup::OnHide() {
    BasePopup::OnHide();
    DailyQuestTracking::SendDailyTaskClose(DailyQuestService::AllTodayQuests(), Time::Now() - openTimestamp,
                                           clickedQuestCount);
}

void UIDailyQuestPopup::AddBlock(const zelto::QuestGroup* group, const zelto::QuestList& quests) {
    // Without quests there is no block at all, so no countdown stands over an empty list.
    if (quests.empty()) return;
    const Ref<UIDailyQuestGroup> block = questGroupPrefab.Instantiate(containerQuestGroup);
    block->SetData(group);
    block->onQuestClaimed = {this, &UIDailyQuestPopup::OnQuestClaimed};
    block->onQuestClicked = {this, [this] { ++clickedQuestCount; }};
    for (const auto& quest : quests) block->AddQuest(quest, questPrefab);
}

// Plays for the first currency of the reward only, with its minimum amount. Nothing plays when no
// controller is found, or when the reward is null or has no currencies.
void UIDailyQuestPopup::OnQuestClaimed(zelto::UIQuest& row) {
    const auto counter = World::Find<UIMainMenuCurrencyAnimationController>();
    const RewardDetail* reward = row.Quest()->Reward();
    if (!counter || !reward || reward->currencies.empty()) return;
    counter->Play(Saturate<int>(reward->currencies.front().amount.min),
                  {this, [this] { customCurrency->ShowLastValue(true); }},
                  {this, [this] { customCurrency->ShowCurrentValue(false); }});
}

} // namespace Feature::DailyQuest
