/*
 * Shows a group of quests with a countdown to its refresh, and creates a UIDailyQuest row for each
 * quest it is given. SetData handles only the timer; the rows come from AddQuest.
 */
#include "app/features/dailyquests/UIDailyQuestGroup.h"

#include "app/features/dailyquests/DailyQuestRules.h"
#include "app/features/dailyquests/UIDailyQuest.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "framework/progression/quests/QuestGroup.h"
#include "framework/ui/widgets/UICountDownTime.h"

namespace Feature::DailyQuest {
namespace {

// Daily groups count down to the next midnight, so 22:30 gives 5400 seconds. Other groups supply
// their own remaining time.
double GetRefreshSeconds(const zelto::QuestGroup& group) {
    return IsDailyPeriod(*group.Detail()) ? Calendar::Today().AddDays(1).SecondsSince(Calendar::Now())
                                          : group.LastSeconds();
}

} // namespace

REGISTER_CLASS(UIDailyQuestGroup);

void UIDailyQuestGroup::SetData(const zelto::QuestGroup* shown) {
    // A null group is allowed and simply hides the timer.
    const bool counts = shown && shown->IsRefreshOnTime();
    timerNode->SetActive(counts);
    if (counts) refeshTimeText->StartWithDuration(static_cast<float>(GetRefreshSeconds(*shown)));
}

void UIDailyQuestGroup::AddQuest(const std::shared_ptr<zelto::Quest>& quest, const Template<UIDailyQuest>& row) {
    const Ref<UIDailyQuest> added = row.Instantiate(questContainer ? NodeRef(questContainer) : NodeRef(this));
    added->SetData(quest);
    added->onQuestClaimed = {this, &UIDailyQuestGroup::OnQuestClaimed};
    // Copied as it stands now, so the group's callback must be set before its rows are added.
    added->onQuestClicked = onQuestClicked;
}

void UIDailyQuestGroup::Describe(Fields& f) {
    UIQuestGroup::Describe(f);
    f.Required("timerNode", timerNode);
}

} // namespace Feature::DailyQuest
