// What the daily quests keep for one day: counters and times for analytics, and which group stood in.
#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/time/DateTime.h"
#include "framework/core/playerdata/BaseUserData.h"

namespace Feature::DailyQuest {

// The day turns at the next load, not in mid-session.
class DailyQuestSaveData : public zelto::BaseUserData {
public:
    static Ref<DailyQuestSaveData> Ins();

    int OpenQuestPopupCount() const { return openQuestPopupCount; }
    int TodaySessionCount() const { return todaySessionCount; }
    void IncreaseOpenQuestPopupCount(int value);

    // Each keeps the first time of the day, in UTC.
    void SetQuestFirstImpressionTimestamp(const std::string& questId, DateTime time);
    void SetQuestCompleteTimestamp(const std::string& questId, DateTime time);
    std::optional<DateTime> GetQuestFirstImpressionTimestamp(const std::string& questId) const;
    std::optional<DateTime> GetQuestCompleteTimestamp(const std::string& questId) const;

    bool WasFallbackGroupUsedYesterday(int groupId) const;
    bool IsFallbackGroupUsedToday(int groupId) const;
    void SetFallbackGroupUsed(int groupId);

    void Describe(Fields& f) override;

private:
    using Timestamps = OrderedMap<std::string, DateTime>;

    void OnLoad() override;
    void Stamp(Timestamps& timestamps, std::string_view what, const std::string& questId, DateTime time);

    std::string dateKey;
    int openQuestPopupCount = 0;
    int todaySessionCount = 0;
    std::string lastFallbackDateKey;
    int lastFallbackGroupId = -1;
    Timestamps questFirstImpressionTimestamp;
    Timestamps questCompleteTimestamp;
};

} // namespace Feature::DailyQuest
