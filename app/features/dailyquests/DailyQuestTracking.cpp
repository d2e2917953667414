/*
 * Turns the state of quests into analytics events and decides which changes deserve one. Callers
 * report what was shown or pressed through the Send functions, while QuestChangeTracker compares a
 * changed quest with what it last reported and sends progress, completion or a claim. Events about
 * a single quest are built from a Facts snapshot, and all events leave through SendAndLog.
 * Durations rest on timestamps in DailyQuestSaveData: the first impression has to be saved before
 * progress or completion can be timed, and TrackChange saves the completion time that a later
 * claim reads. The tracker's memory is keyed by date, so a new day starts afresh.
 */
#include "app/features/dailyquests/DailyQuestTracking.h"

#include "app/features/dailyquests/DailyQuestRules.h"
#include "app/features/dailyquests/DailyQuestSaveData.h"
#include "app/shell/player/Currencies.h"
#include "engine/content/Terms.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/catalogue/GameDefinitionAsset.h"
#include "framework/progression/quests/UserQuest.h"
#include "framework/services/analytics/TrackingManager.h"

namespace Feature::DailyQuest {
namespace {

using namespace zelto;

constexpr const char* Placement = "main_menu";
constexpr double ImpressionGapSeconds = 0.5;
constexpr int Second = 1;
constexpr int Minute = 60;

// Indexed by the number in the quest's GameMode parameter, so the order matters: a name inserted
// in the middle would relabel the modes after it.
constexpr const char* GameModeValues[] = {"deal",         "tevrin_quass",   "ordo_vantle", "velmire_match",
                                          "velmire_pair", "zanto_mell_rik", "brisa_nulve"};
// Follows the order of DailyQuestMode, so 1, RewardAdsMode, is reported as "ads" and 4, Any, as
// "any". A new mode needs its name at the same position.
constexpr const char* QuestModeValues[] = {"free", "ads", "iap_099", "iap_199", "any"};

// The cast turns a negative parameter into a huge index, so one comparison rejects both ends and
// the event gets an empty text. With GameModeValues, 0 gives "deal", while 7 and -1 give nothing.
std::string TrackingValue(const Quest& quest, QuestParameter parameter, std::span<const char* const> values) {
    const auto index = static_cast<size_t>(GetActionParamContent(*quest.Detail(), parameter));
    return index < values.size() ? values[index] : "";
}

// A quest without a reward, or with an empty one, yields a default RewardObject, so callers need
// no null check. Further rewards of the quest reach neither the events nor the day's total.
RewardObject FirstReward(const Quest& quest) {
    const std::vector<RewardObject> rewards = quest.Reward() ? quest.Reward()->Rewards() : std::vector<RewardObject>{};
    return rewards.empty() ? RewardObject() : rewards.front();
}

// What the events say of a quest.
struct Facts {
    // Copies everything at construction, so an event and the decisions around it see the same
    // numbers even if the quest moves on. The quest must have a Detail, which is dereferenced
    // unchecked; its action and its reward may be missing.
    explicit Facts(const Quest& quest)
        : id(TrackingQuestId(quest)),
          slot(ListExt::IndexOf(UserQuest::Ins()->FindByGroup(quest.GroupId()),
                                [&](const auto& each) { return each.get() == &quest; })),
          type(GetQuestAction(*quest.Detail()) ? FormatString(ActionName(GetQuestAction(*quest.Detail())->id)) : ""),
          gameMode(TrackingValue(quest, QuestParameter::GameMode, GameModeValues) + "_" +
                   TrackingValue(quest, QuestParameter::PlayMode, QuestModeValues)),
          rewardType(FirstReward(quest).Currency() ? ToLower(FirstReward(quest).DisplayName()) : ""),
          rewardAmount(RewardAmountOf(quest)),
          target(quest.RequireValue()),
          current(quest.Progress().value) {}

    std::string id;
    // The position within the quest's own group, not within the whole day's list. It is matched by
    // address, so Facts has to be given the very object that UserQuest holds, not a copy.
    int slot;
    std::string type;
    // Game mode and play mode joined, such as "deal_ads" for 0 and 1. The underscore stays even
    // when a half is empty.
    std::string gameMode;
    std::string rewardType;
    int rewardAmount;
    int64_t target;
    int64_t current;
};

// In whole units; 0 when the start was never recorded, since a time of -1 would report the age of the clock's epoch.
float TimeSince(std::optional<DateTime> start, int unitSeconds) {
    // Truncated, not rounded: 119 seconds are 1 in minutes and 119 in seconds.
    return start ? static_cast<float>(std::trunc(Calendar::UtcNow().SecondsSince(*start) / unitSeconds)) : 0;
}

int CountClaimed(const QuestList& quests) {
    return static_cast<int>(std::ranges::count_if(quests, &Quest::Claimed));
}

// The log line is written first because the contents are moved into the event and can't be read
// afterwards.
void SendAndLog(const char* eventName, Value::Map contents) {
    std::string line = std::string("[DailyQuestTracking] ") + eventName;
    for (const auto& [key, value] : contents) line += fmt::format(" | {}: {}", key, value.ToString());
    Log::Info("{}", line);
    TrackingManager::SendEvent(eventName, std::move(contents));
}

// The old value is the one last reported for this quest today, or its lastValue on the first
// report, so successive events join up without gaps.
void SendDailyTaskProgress(const Facts& quest, int64_t oldValue) {
    const auto firstSeen = DailyQuestSaveData::Ins()->GetQuestFirstImpressionTimestamp(quest.id);
    SendAndLog("daily_task_progress", {{"quest_id", quest.id},
                                       {"quest_type", quest.type},
                                       {"game_mode", quest.gameMode},
                                       {"old_value", oldValue},
                                       {"new_value", quest.current},
                                       {"target_value", quest.target},
                                       {"is_completed", quest.current >= quest.target},
                                       {"time_since_open_sec", TimeSince(firstSeen, Second)}});
}

void SendDailyTaskComplete(const Facts& quest) {
    const DailyQuestSaveData& saved = *DailyQuestSaveData::Ins();
    SendAndLog("daily_task_complete",
               {{"quest_id", quest.id},
                {"quest_slot", quest.slot},
                {"quest_type", quest.type},
                {"game_mode", quest.gameMode},
                {"target_value", quest.target},
                {"reward_type", quest.rewardType},
                {"reward_amount", quest.rewardAmount},
                {"time_to_complete_min", TimeSince(saved.GetQuestFirstImpressionTimestamp(quest.id), Minute)},
                {"session_count_to_complete", saved.TodaySessionCount()}});
}

// A claim is announced before it is paid, so neither balance includes its reward.
void SendDailyTaskRewardClaim(const Facts& quest) {
    // Written by TrackChange when the target was crossed. Without it the delay is reported as 0.
    const auto completed = DailyQuestSaveData::Ins()->GetQuestCompleteTimestamp(quest.id);
    SendAndLog("daily_task_reward_claim", {{"quest_id", quest.id},
                                           {"reward_type", quest.rewardType},
                                           {"reward_amount", quest.rewardAmount},
                                           {"claim_source", "daily_quest_popup"},
                                           {"claim_delay_sec", TimeSince(completed, Second)},
                                           {"balance_before", Saturate<int>(Cash::Currency()->LastValue())},
                                           {"balance_after", Saturate<int>(Cash::Value())}});
}

void SendDailyTaskAllComplete(const QuestList& today) {
    const DailyQuestSaveData& saved = *DailyQuestSaveData::Ins();
    int64_t totalReward = 0;
    std::optional<DateTime> earliest;
    std::set<std::string> gameModes;
    for (const auto& quest : today) {
        totalReward += RewardAmountOf(*quest);
        // A set, so three quests of which two share a game mode count as 2. A mode outside the
        // table enters as an empty text and counts as one more.
        gameModes.insert(TrackingValue(*quest, QuestParameter::GameMode, GameModeValues));
        const auto firstSeen = saved.GetQuestFirstImpressionTimestamp(TrackingQuestId(*quest));
        // A quest never seen has no time to be the earliest: as -1 it would win, and the duration would be wrong.
        if (firstSeen && (!earliest || firstSeen < earliest)) earliest = firstSeen;
    }
    SendAndLog("daily_task_all_complete", {{"day_id", TodayKey()},
                                           {"quest_count", today.size()},
                                           {"total_reward_value", totalReward},
                                           {"time_to_all_complete_min", TimeSince(earliest, Minute)},
                                           {"session_count", saved.TodaySessionCount()},
                                           {"active_game_mode_count", gameModes.size()}});
}

} // namespace

std::string ActionName(int actionId) {
    const ActionDefinition* action = GameDefinitionAsset::Ins()->FindAction(actionId);
    return action ? action->name : "";
}

// Uses English whatever language the player has chosen, so that one quest has one id in all
// events. The id is also the key of the timestamps in DailyQuestSaveData: once the English wording
// changes, times saved under the old one are no longer found. A description without an English
// term serves as the text itself.
std::string TrackingQuestId(const Quest& quest) {
    const std::string& description = quest.Detail()->description;
    return FormatString(Terms::Find(description, "en").value_or(description));
}

int RewardAmountOf(const Quest& quest) {
    return FirstReward(quest).Amount();
}

int CountCompleted(const QuestList& quests) {
    return static_cast<int>(std::ranges::count_if(quests, &Quest::CanClaim));
}

// Since claimed quests are among the completed ones, fewer claims than completions means that a
// reward is waiting: 3 completed and 1 claimed gives true. Throttling is left to the caller.
void DailyQuestTracking::SendDailyTaskImpression(const QuestList& today) {
    SendAndLog("daily_task_impression", {{"placement", Placement},
                                         {"day_id", TodayKey()},
                                         {"quest_count", today.size()},
                                         {"completed_quest_count", CountCompleted(today)},
                                         {"claimed_quest_count", CountClaimed(today)},
                                         {"has_unclaimed_reward", CountClaimed(today) < CountCompleted(today)}});
}

// The counters are read as saved at this moment, so the current opening is included only if the
// caller has counted it beforehand.
void DailyQuestTracking::SendDailyTaskOpen(const QuestList& today) {
    const DailyQuestSaveData& saved = *DailyQuestSaveData::Ins();
    SendAndLog("daily_task_open", {{"placement", Placement},
                                   {"day_id", TodayKey()},
                                   {"completed_quest_count", CountCompleted(today)},
                                   {"claimed_quest_count", CountClaimed(today)},
                                   {"open_count_today", saved.OpenQuestPopupCount()},
                                   {"session_index", saved.TodaySessionCount()}});
}

void DailyQuestTracking::SendDailyTaskClose(const QuestList& today, float viewDurationSec, int clickedQuestCount) {
    SendAndLog("daily_task_close", {{"view_duration_sec", viewDurationSec},
                                    {"completed_quest_count", CountCompleted(today)},
                                    {"clicked_quest_count", clickedQuestCount}});
}

void DailyQuestTracking::SendDailyTaskQuestImpression(const Quest& shown) {
    const Facts quest(shown);
    SendAndLog("daily_task_quest_impression", {{"quest_id", quest.id},
                                               {"quest_slot", quest.slot},
                                               {"quest_type", quest.type},
                                               {"game_mode", quest.gameMode},
                                               {"target_value", quest.target},
                                               {"current_value", quest.current},
                                               {"reward_type", quest.rewardType},
                                               {"reward_amount", quest.rewardAmount}});
}

// The action is sent as its lower-case enum name, so renaming a QuestClickAction changes the
// reported value.
void DailyQuestTracking::SendDailyTaskQuestClick(const Quest& clicked, QuestClickAction action) {
    const Facts quest(clicked);
    SendAndLog("daily_task_quest_click", {{"quest_id", quest.id},
                                          {"quest_type", quest.type},
                                          {"action", ToLower(EnumName(action))},
                                          {"game_mode", quest.gameMode},
                                          {"current_value", quest.current},
                                          {"target_value", quest.target}});
}

bool ImpressionThrottle::TryPass() {
    // The absolute difference keeps a clock that was set back from blocking impressions until it
    // catches up. A refused call leaves the time alone, so calls every 0.2 seconds pass at 0, 0.6
    // and 1.2 rather than being held off for good.
    if (std::abs(Calendar::UtcNow().SecondsSince(lastSendImpression)) < ImpressionGapSeconds) return false;
    lastSendImpression = Calendar::UtcNow();
    return true;
}

// Reports what is new about a quest and can be called repeatedly with the same state. With a
// target of 5 and a lastValue of 3, a first call at 5 sends progress from 3 to 5 and then
// completion; a second call at 5 sends nothing.
void QuestChangeTracker::TrackChange(const Quest& changed) {
    const Facts quest(changed);
    const std::string key = fmt::format("{}_{}_{}", TodayKey(), changed.GroupId(), changed.Detail()->id);
    const auto tracked = trackedQuestProgress.find(key);
    const int64_t oldValue = tracked == trackedQuestProgress.end() ? changed.Progress().lastValue : tracked->second;

    // A claimed quest is finished with here, so its updates send no further progress or
    // completion. The insertion succeeds only once for a key, which keeps the claim from being
    // sent twice.
    if (changed.Claimed()) {
        if (trackedClaimedQuests.insert(key).second) SendDailyTaskRewardClaim(quest);
        return;
    }
    // Covers a repeated value as well as one that fell; in both cases the remembered value stays.
    if (oldValue >= quest.current) return;
    SendDailyTaskProgress(quest, oldValue);
    trackedQuestProgress[key] = quest.current;
    // True only for the step that crosses the target, so progress beyond it sends no second
    // completion. The saved time is what the claim's delay is measured from.
    if (oldValue < quest.target && quest.current >= quest.target) {
        DailyQuestSaveData::Ins()->SetQuestCompleteTimestamp(quest.id, Calendar::UtcNow());
        SendDailyTaskComplete(quest);
    }
}

void QuestChangeTracker::TryTrackAllTodayQuestsComplete(const QuestList& today) {
    // An empty list has to be ruled out first, because 0 completed of 0 would otherwise pass for a
    // finished day.
    if (today.empty() || CountCompleted(today) < Count(today)) return;
    // The exchange stores today's key and returns the previous one, so only the first call of a
    // date that gets this far sends the event.
    if (std::exchange(allTodayQuestsCompleteTrackedDateKey, TodayKey()) != TodayKey()) SendDailyTaskAllComplete(today);
}

} // namespace Feature::DailyQuest
