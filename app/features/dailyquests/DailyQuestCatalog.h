// A built-in week of quests with a small progress model of its own. The live quests are the quest catalogue's, which
// is modelled on this one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/features/dailyquests/DailyQuestTypes.h"
#include "app/shell/modes/GameModeEnum.h"
#include "engine/core/time/DateTime.h"

namespace Feature::DailyQuest {

struct DailyQuestDefinition {
    bool Matches(QuestConditionType condition, GameModeEnum eventGameMode, DailyQuestMode eventMode) const;

    std::string_view id;
    DayOfWeek dayOfWeek;
    std::string_view title;
    QuestConditionType conditionType;
    GameModeEnum gameMode;
    DailyQuestMode mode;
    int64_t targetValue;
    double rewardAmount;
};

struct DailyQuestProgress {
    void AddProgress(int64_t value, int64_t targetValue);
    void MarkClaimed() { claimed = true; }
    void Reset(std::string newQuestId) { *this = {std::move(newQuestId)}; }

    std::string questId;
    int64_t progress = 0;
    bool claimed = false;
};

struct DailyQuestSnapshot {
    bool Completed() const { return definition && progress >= definition->targetValue; }
    bool CanClaim() const { return Completed() && !claimed; }

    const DailyQuestDefinition* definition = nullptr;
    int64_t progress = 0;
    bool claimed = false;
};

namespace DailyQuestCatalog {

std::span<const DailyQuestDefinition> AllQuests();
std::vector<DailyQuestDefinition> GetQuests(DayOfWeek day);
// Those of the date's day of the week.
std::vector<DailyQuestDefinition> GetQuests(const DateTime& date);
// Null when there is none.
const DailyQuestDefinition* Find(std::string_view questId);

} // namespace DailyQuestCatalog
} // namespace Feature::DailyQuest
