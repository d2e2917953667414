// How the daily quests read the quest catalogue: which groups are daily, and whose day, game and play mode a quest is.
#pragma once

#include <optional>
#include <string>

#include "engine/core/time/DateTime.h"
#include "framework/progression/quests/Quest.h"

namespace Feature::DailyQuest {

// The meanings of an action's three parameters.
enum class QuestParameter { GameMode, PlayMode, Day };

// Its first action, if it has several.
const zelto::ActionDetail* GetQuestAction(const zelto::QuestDetail& quest);
// -1 for a quest without an action.
int GetActionParamContent(const zelto::QuestDetail& quest, QuestParameter parameter);

bool IsDailyPeriod(const zelto::QuestGroupDetail& group);
bool IsDailyQuest(const zelto::Quest& quest);
// The day of the first of its quests that has one.
std::optional<DayOfWeek> WeekdayOfGroup(const zelto::QuestGroupDetail& group);
// Only a day named in text counts here. A daily group's other quests are not offered.
bool HasDayOfWeekRequirement(const zelto::QuestDetail& quest);
bool IsQuestGameModeEnabled(const zelto::QuestDetail& quest);

// The first number in its display name; the largest int without one.
int GetDisplayNameOrder(const zelto::QuestDetail& quest);

// "2026_01_05"
std::string ToDateKey(DateTime date);
std::string TodayKey();
// "Open 20 cases" is "open_20_cases".
std::string FormatString(std::string_view text);

} // namespace Feature::DailyQuest
