// The daily quests' analytics: a funnel of nine events, from seeing the button to completing the day.
#pragma once

#include <map>
#include <set>
#include <string>

#include "app/features/dailyquests/DailyQuestTypes.h"
#include "engine/core/time/DateTime.h"
#include "framework/progression/quests/Quest.h"

namespace Feature::DailyQuest {

// Empty for an unknown action.
std::string ActionName(int actionId);
// From the English of its description.
std::string TrackingQuestId(const zelto::Quest& quest);
// The amount of its first reward.
int RewardAmountOf(const zelto::Quest& quest);
// Claimed ones count as completed too.
int CountCompleted(const zelto::QuestList& quests);

namespace DailyQuestTracking {

void SendDailyTaskImpression(const zelto::QuestList& today);
void SendDailyTaskOpen(const zelto::QuestList& today);
void SendDailyTaskClose(const zelto::QuestList& today, float viewDurationSec, int clickedQuestCount);
void SendDailyTaskQuestImpression(const zelto::Quest& quest);
void SendDailyTaskQuestClick(const zelto::Quest& quest, QuestClickAction action);

} // namespace DailyQuestTracking

// Keeps a widget from reporting its impression more than twice a second.
class ImpressionThrottle {
public:
    bool TryPass();

private:
    DateTime lastSendImpression;
};

// Reports progress, completion, claims and the completed day, each once.
class QuestChangeTracker {
public:
    void TrackChange(const zelto::Quest& quest);
    void TryTrackAllTodayQuestsComplete(const zelto::QuestList& today);

private:
    std::string allTodayQuestsCompleteTrackedDateKey;
    // By date, group and quest.
    std::map<std::string, int64_t> trackedQuestProgress;
    std::set<std::string> trackedClaimedQuests;
};

} // namespace Feature::DailyQuest
