/*
 * Holds a fixed table of three quests for each weekday and looks them up by day, date or id. It
 * also decides whether a game event counts towards a quest, and adds progress up to the target.
 * The table never changes at run time: lookups by day give copies, while a lookup by id points
 * into the table itself.
 */
#include "app/features/dailyquests/DailyQuestCatalog.h"

#include "framework/core/collections/ListExt.h"

namespace Feature::DailyQuest {
namespace {

using enum DayOfWeek;
using enum QuestConditionType;
using enum GameModeEnum;
using enum DailyQuestMode;

// The fields are positional, ending in target and reward. The target's unit follows the condition:
// friday_1 wants 5 rounds, friday_2 a total of 1500000 won. Titles repeat the target and mode in
// words, so change both together. Rewards rise by 100000 from one quest of a day to the next, as
// in Monday's 50000, 150000 and 250000.
constexpr DailyQuestDefinition Quests[] = {
    {"monday_1", Monday, "Complete 3 rounds in Deal", RoundCompleted, Deal, Any, 3, 50000},
    {"monday_2", Monday, "Open 20 cases in Deal", CaseOpened, Deal, Any, 20, 150000},
    {"monday_3", Monday, "Finish all 9 rounds in Deal Free Mode", RoundCompleted, Deal, FreeMode, 9, 250000},
    {"tuesday_1", Tuesday, "Complete 3 rounds in Water Sort", RoundCompleted, WaterSort, Any, 3, 60000},
    {"tuesday_2", Tuesday, "Complete 6 rounds in Water Sort", RoundCompleted, WaterSort, Any, 6, 160000},
    {"tuesday_3", Tuesday, "Finish all 12 rounds in Water Sort Reward Ads Mode", RoundCompleted, WaterSort,
     RewardAdsMode, 12, 260000},
    {"wednesday_1", Wednesday, "Complete 3 rounds in Ordo Vantle", RoundCompleted, HZ, Any, 3, 70000},
    {"wednesday_2", Wednesday, "Complete 6 rounds in Ordo Vantle", RoundCompleted, HZ, Any, 6, 170000},
    {"wednesday_3", Wednesday, "Finish all 12 rounds in Ordo Vantle Reward Ads Mode", RoundCompleted, HZ, RewardAdsMode,
     12, 270000},
    {"thursday_1", Thursday, "Complete 3 rounds in Match 3", RoundCompleted, Match3, Any, 3, 80000},
    {"thursday_2", Thursday, "Complete 6 rounds in Match 3", RoundCompleted, Match3, Any, 6, 180000},
    {"thursday_3", Thursday, "Finish all 12 rounds in Match 3 Reward Ads Mode", RoundCompleted, Match3, RewardAdsMode,
     12, 280000},
    {"friday_1", Friday, "Complete 5 rounds in Deal", RoundCompleted, Deal, Any, 5, 90000},
    {"friday_2", Friday, "Win 1.5M total in Deal", TotalWinAmount, Deal, Any, 1500000, 190000},
    {"friday_3", Friday, "Finish all 15 rounds in Deal $0.99 Mode", RoundCompleted, Deal, Paid099Mode, 15, 290000},
    {"saturday_1", Saturday, "Complete 5 rounds in Water Sort", RoundCompleted, WaterSort, Any, 5, 100000},
    {"saturday_2", Saturday, "Complete 5 rounds in Ordo Vantle", RoundCompleted, HZ, Any, 5, 200000},
    {"saturday_3", Saturday, "Complete 5 rounds in Match 3", RoundCompleted, Match3, Any, 5, 300000},
    {"sunday_1", Sunday, "Finish all 12 rounds in Deal Reward Ads Mode", RoundCompleted, Deal, RewardAdsMode, 12,
     100000},
    {"sunday_2", Sunday, "Finish all 12 rounds in Water Sort Reward Ads Mode", RoundCompleted, WaterSort, RewardAdsMode,
     12, 200000},
    {"sunday_3", Sunday, "Finish all 15 rounds in Match 3 $1.99 Mode", RoundCompleted, Match3, Paid199Mode, 15, 300000},
};

} // namespace

// Any is a wildcard on the quest's side alone. monday_1 takes a Deal round of whatever mode, but
// monday_3 needs FreeMode, and an event that itself carries Any doesn't match it.
bool DailyQuestDefinition::Matches(QuestConditionType condition, GameModeEnum eventGameMode,
                                   DailyQuestMode eventMode) const {
    return condition == conditionType && eventGameMode == gameMode && (mode == Any || eventMode == mode);
}

void DailyQuestProgress::AddProgress(int64_t value, int64_t targetValue) {
    // Adds no more than what is left: at 18 of 20, a value of 5 adds 2. Zero, negative values and
    // claimed quests change nothing.
    if (value > 0 && !claimed) progress += std::min(value, targetValue - progress);
}

std::span<const DailyQuestDefinition> DailyQuestCatalog::AllQuests() {
    return Quests;
}

// Keeps the table's order, so a day's quests come from the first to the third.
std::vector<DailyQuestDefinition> DailyQuestCatalog::GetQuests(DayOfWeek day) {
    return ListExt::FindAll(Quests, [day](const DailyQuestDefinition& quest) { return quest.dayOfWeek == day; });
}

std::vector<DailyQuestDefinition> DailyQuestCatalog::GetQuests(const DateTime& date) {
    return GetQuests(date.Weekday());
}

// The pointer goes into the static table: it stays valid for the whole run and must not be freed.
const DailyQuestDefinition* DailyQuestCatalog::Find(std::string_view questId) {
    const auto found = std::ranges::find(Quests, questId, &DailyQuestDefinition::id);
    return found == std::end(Quests) ? nullptr : found;
}

} // namespace Feature::DailyQuest
