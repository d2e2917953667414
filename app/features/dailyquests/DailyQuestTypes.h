// The vocabulary in which games report their results to the daily quests.
#pragma once

namespace Feature::DailyQuest {

enum class DailyQuestMode { FreeMode, RewardAdsMode, Paid099Mode, Paid199Mode, Any };
enum class QuestConditionType { RoundCompleted, CaseOpened, TotalWinAmount, FullStreak };
enum class QuestClickAction { Claim, Info, Go };

} // namespace Feature::DailyQuest
