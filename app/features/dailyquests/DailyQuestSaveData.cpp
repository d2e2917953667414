/*
 * Keeps the day's counters, quest times and last fallback group in the player's local data.
 * Loading compares the stored date key with today's and starts the counters and times afresh when
 * they differ. The fallback record survives that reset, because choosing today's group depends on
 * yesterday's. The setters save at once when they change something.
 */
#include "app/features/dailyquests/DailyQuestSaveData.h"

#include "app/features/dailyquests/DailyQuestRules.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "framework/core/playerdata/LocalData.h"

namespace Feature::DailyQuest {
namespace {

// Copies the time out of the map, so callers hold no pointer to an entry that a later load may
// clear.
std::optional<DateTime> OrNone(const DateTime* time) {
    return time ? std::optional(*time) : std::nullopt;
}

} // namespace

Ref<DailyQuestSaveData> DailyQuestSaveData::Ins() {
    return zelto::LocalData::Get<DailyQuestSaveData>();
}

void DailyQuestSaveData::IncreaseOpenQuestPopupCount(int value) {
    openQuestPopupCount += value;
    Save();
}

void DailyQuestSaveData::SetQuestFirstImpressionTimestamp(const std::string& questId, DateTime time) {
    Stamp(questFirstImpressionTimestamp, "First Impression", questId, time);
}

void DailyQuestSaveData::SetQuestCompleteTimestamp(const std::string& questId, DateTime time) {
    Stamp(questCompleteTimestamp, "Quest Complete", questId, time);
}

std::optional<DateTime> DailyQuestSaveData::GetQuestFirstImpressionTimestamp(const std::string& questId) const {
    return OrNone(questFirstImpressionTimestamp.Find(questId));
}

std::optional<DateTime> DailyQuestSaveData::GetQuestCompleteTimestamp(const std::string& questId) const {
    return OrNone(questCompleteTimestamp.Find(questId));
}

// There is one record of date and id, so ask this before SetFallbackGroupUsed overwrites
// yesterday's with today's.
bool DailyQuestSaveData::WasFallbackGroupUsedYesterday(int groupId) const {
    return groupId == lastFallbackGroupId && lastFallbackDateKey == ToDateKey(Calendar::Now().AddDays(-1));
}

bool DailyQuestSaveData::IsFallbackGroupUsedToday(int groupId) const {
    return groupId == lastFallbackGroupId && lastFallbackDateKey == TodayKey();
}

void DailyQuestSaveData::SetFallbackGroupUsed(int groupId) {
    // Repeated calls for the group already recorded today cost no save.
    if (IsFallbackGroupUsedToday(groupId)) return;
    lastFallbackDateKey = TodayKey();
    lastFallbackGroupId = groupId;
    Save();
}

void DailyQuestSaveData::Describe(Fields& f) {
    f.Optional("dateKey", dateKey);
    f.Optional("openQuestPopupCount", openQuestPopupCount);
    f.Optional("todaySessionCount", todaySessionCount);
    f.Optional("lastFallbackDateKey", lastFallbackDateKey);
    f.Optional("lastFallbackGroupId", lastFallbackGroupId);
    f.Optional("questFirstImpressionTimestamp", questFirstImpressionTimestamp);
    f.Optional("questCompleteTimestamp", questCompleteTimestamp);
}

void DailyQuestSaveData::OnLoad() {
    // With a stored key of 2026_01_05, a load on the 6th clears the counts and times, while
    // another load on the 5th keeps them.
    if (dateKey != TodayKey()) {
        dateKey = TodayKey();
        openQuestPopupCount = todaySessionCount = 0;
        questFirstImpressionTimestamp.clear();
        questCompleteTimestamp.clear();
        dirty = true;
    }
    // Counted after the reset, so the first load of a new day gives 1.
    ++todaySessionCount;
}

void DailyQuestSaveData::Stamp(Timestamps& timestamps, std::string_view what, const std::string& questId,
                               DateTime time) {
    // TryAdd refuses an id that is already there. That keeps the first time and skips the log and
    // save for later calls.
    if (!timestamps.TryAdd(questId, time)) return;
    Log::Info("[DailyQuestSaveData] {} {}, {}", what, questId, time.UnixMilliseconds());
    Save();
}

} // namespace Feature::DailyQuest
