#include "app/features/dailyquests/DailyQuestService.h"

#include <set>

#include "app/features/dailyquests/DailyQuestAsset.h"
#include "app/features/dailyquests/DailyQuestRules.h"
#include "app/features/dailyquests/DailyQuestSaveData.h"
#include "app/shell/player/GameActions.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/progress/QuestAsset.h"
#include "framework/core/hub/CoreHandler.h"
#include "framework/progression/quests/UserQuest.h"

namespace Feature::DailyQuest {
namespace {

using namespace zelto;

// Groups are remembered by id: their daily renewal replaces the quests that they hold.
struct Selection {
    std::string dateKey;
    std::vector<int> groupIds;
    // The weekdays of the fallback groups among them, whose quests count only that day's actions.
    std::set<DayOfWeek> activeFallbackDays;
};

Selection selection;
bool isSendingFallbackAction = false;

// Null when it can't be activated.
std::shared_ptr<QuestGroup> FindOrActivate(int groupId) {
    if (!UserQuest::Ins()->FindGroup(groupId)) UserQuest::Ins()->ActiveNewGroups({groupId});
    return UserQuest::Ins()->FindGroup(groupId);
}

QuestList GetDailyQuests(int groupId) {
    QuestList quests = ListExt::FindAll(UserQuest::Ins()->FindByGroup(groupId),
                                        [](const auto& quest) { return HasDayOfWeekRequirement(*quest->Detail()); });
    ListExt::SortAsc(quests, [](const auto& quest) { return GetDisplayNameOrder(*quest->Detail()); });
    return quests;
}

bool IsDailyQuestGroupAvailable(int groupId) {
    const QuestList quests = GetDailyQuests(groupId);
    return !quests.empty() &&
           std::ranges::all_of(quests, [](const auto& quest) { return IsQuestGameModeEnabled(*quest->Detail()); });
}

// The same all day, and not yesterday's if there is another.
const QuestGroupDetail* FindFallbackGroup(int unavailableGroupId, const std::vector<int>& selectedGroupIds) {
    const auto candidates = ListExt::FindAll(QuestAsset::Ins()->Groups(), [&](const QuestGroupDetail* group) {
        return DailyQuestAsset::Ins()->IsFallbackGroup(group->id) && IsDailyPeriod(*group) &&
               FindOrActivate(group->id) && group->id != unavailableGroupId &&
               !ListExt::Contains(selectedGroupIds, group->id) && IsDailyQuestGroupAvailable(group->id);
    });
    if (candidates.empty()) return nullptr;

    DailyQuestSaveData& saved = *DailyQuestSaveData::Ins();
    auto pool = ListExt::FindAll(candidates,
                                 [&](const auto* group) { return !saved.WasFallbackGroupUsedYesterday(group->id); });
    if (pool.empty()) pool = candidates;
    const QuestGroupDetail* pick =
        ListExt::Find(pool, [&](const auto* group) { return saved.IsFallbackGroupUsedToday(group->id); });
    // Not from the rules' stream: whether a fallback is needed today must not change a seeded game.
    if (!pick) pick = pool[Random::Effects().Index(pool.size())];
    saved.SetFallbackGroupUsed(pick->id);
    return pick;
}

// Today's own group, or a daily one of no weekday that the player already has.
bool IsDueToday(const QuestGroupDetail& group) {
    if (!IsDailyPeriod(group)) return false;
    if (const std::optional<DayOfWeek> day = WeekdayOfGroup(group)) {
        return day == Calendar::Now().Weekday() && FindOrActivate(group.id);
    }
    return !DailyQuestAsset::Ins()->IsFallbackGroup(group.id) && UserQuest::Ins()->FindGroup(group.id);
}

Selection SelectToday() {
    Selection chosen{TodayKey()};
    for (const QuestGroupDetail* group : QuestAsset::Ins()->Groups()) {
        if (!IsDueToday(*group)) continue;
        if (IsDailyQuestGroupAvailable(group->id)) {
            chosen.groupIds.push_back(group->id);
        } else if (const QuestGroupDetail* fallback = FindFallbackGroup(group->id, chosen.groupIds)) {
            chosen.groupIds.push_back(fallback->id);
            if (const std::optional<DayOfWeek> day = WeekdayOfGroup(*fallback)) chosen.activeFallbackDays.insert(*day);
        }
    }
    return chosen;
}

void DoDailyAction(int actionId, GameModeEnum gameMode, DailyQuestMode mode, int64_t value) {
    const DayOfWeek today = Calendar::Now().Weekday();
    const auto sendAs = [&](DayOfWeek day) {
        CoreHandler::DoAction({actionId, static_cast<int>(gameMode), static_cast<int>(mode), static_cast<int>(day)},
                              value);
    };
    Log::Info("[DailyQuestService]: Create Action: {} - {} - {} - {}", ActionName(actionId), EnumName(gameMode),
              EnumName(mode), EnumName(today));
    sendAs(today);

    if (std::exchange(isSendingFallbackAction, true)) return;
    // A day whose replay throws is logged, and the other days still get theirs rather than lose their progress.
    for (const DayOfWeek day : std::set(selection.activeFallbackDays)) {
        if (day != today) RunGuarded(App, [&] { sendAs(day); });
    }
    isSendingFallbackAction = false;
}

void RecordResult(int actionId, GameModeEnum gameMode, int selectedMode, int64_t value) {
    if (selectedMode >= 0 && selectedMode < static_cast<int>(DailyQuestMode::Any)) {
        DoDailyAction(actionId, gameMode, static_cast<DailyQuestMode>(selectedMode), value);
    }
    DoDailyAction(actionId, gameMode, DailyQuestMode::Any, value);
}

} // namespace

REGISTER_CLASS(DailyQuestService);

void DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum gameMode, int selectedMode, int64_t count) {
    RecordResult(GameActions::kRoundCompleted, gameMode, selectedMode, count);
}

void DailyQuestService::RecordRoundCompleted(GameModeEnum gameMode, DailyQuestMode questMode, int64_t count) {
    RecordResult(GameActions::kRoundCompleted, gameMode, static_cast<int>(questMode), count);
}

void DailyQuestService::RecordCasesOpened(GameModeEnum gameMode, int selectedMode, int64_t count) {
    RecordResult(GameActions::kCaseOpened, gameMode, selectedMode, count);
}

void DailyQuestService::RecordTotalWinAmount(GameModeEnum gameMode, int64_t amount, int selectedMode) {
    RecordResult(GameActions::kTotalWin, gameMode, selectedMode, amount);
}

void DailyQuestService::RecordFullStreak(GameModeEnum gameMode, int selectedMode, int64_t count) {
    RecordResult(GameActions::kFullStreak, gameMode, selectedMode, count);
}

std::vector<TodayGroup> DailyQuestService::GetTodayQuests() {
    if (selection.dateKey != TodayKey()) {
        // Activating a group can report a quest change, whose listeners ask for today's quests.
        selection = {TodayKey()};
        selection = SelectToday();
    }
    return ListExt::Map(selection.groupIds,
                        [](int id) { return TodayGroup{UserQuest::Ins()->FindGroup(id), GetDailyQuests(id)}; });
}

QuestList DailyQuestService::AllTodayQuests() {
    QuestList all;
    for (const TodayGroup& today : GetTodayQuests()) all.insert(all.end(), today.quests.begin(), today.quests.end());
    return all;
}

// Built afresh at each call rather than once a day: a group that is not daily can renew within the day (one that
// refreshes when completed), which replaces its quests, and a list kept from before would still hold the old ones.
QuestList DailyQuestService::GetSeparateQuests() {
    QuestList separate;
    for (const QuestGroupDetail* group : QuestAsset::Ins()->Groups()) {
        if (IsDailyPeriod(*group) || !FindOrActivate(group->id)) continue;
        std::ranges::copy(UserQuest::Ins()->FindByGroup(group->id), std::back_inserter(separate));
    }
    return separate;
}

void DailyQuestService::ClearQuestCache() {
    selection = {};
}

void DailyQuestService::OnCreate() {
    UserQuest::Ins()->onQuestUpdated.Add(this, &DailyQuestService::OnQuestUpdated);
}

void DailyQuestService::OnQuestUpdated(const QuestList& quests) {
    if (quests.empty()) return;
    for (const auto& quest : quests) {
        if (IsDailyQuest(*quest)) tracker.TrackChange(*quest);
    }
    tracker.TryTrackAllTodayQuestsComplete(AllTodayQuests());
}

} // namespace Feature::DailyQuest
