// Where every game reports its results to the daily quests, and what decides which quests the player sees today.
#pragma once

#include <memory>
#include <vector>

#include "app/features/dailyquests/DailyQuestTracking.h"
#include "app/shell/modes/GameModeEnum.h"
#include "framework/core/singletons/SingletonMono.h"

namespace Feature::DailyQuest {

struct TodayGroup {
    std::shared_ptr<zelto::QuestGroup> group;
    // In display order.
    zelto::QuestList quests;
};

// Only the analytics need the object; the rest is static.
class DailyQuestService : public zelto::SingletonMono<DailyQuestService> {
public:
    // A result counts for the quests of its play mode, 0 to 3, and for those of any mode.
    static void RecordMiniGameRoundCompleted(GameModeEnum gameMode, int selectedMode, int64_t count = 1);
    static void RecordRoundCompleted(GameModeEnum gameMode, DailyQuestMode questMode, int64_t count = 1);
    static void RecordCasesOpened(GameModeEnum gameMode, int selectedMode, int64_t count = 1);
    static void RecordTotalWinAmount(GameModeEnum gameMode, int64_t amount, int selectedMode);
    static void RecordFullStreak(GameModeEnum gameMode, int selectedMode, int64_t count = 1);

    // Chosen once for each date. A group whose game is off is replaced by a fallback group.
    static std::vector<TodayGroup> GetTodayQuests();
    static zelto::QuestList AllTodayQuests();
    // Those of the groups that aren't daily.
    static zelto::QuestList GetSeparateQuests();
    static void ClearQuestCache();

private:
    void OnCreate() override;
    void OnQuestUpdated(const zelto::QuestList& quests);

    QuestChangeTracker tracker;
};

} // namespace Feature::DailyQuest
