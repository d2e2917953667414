// The saved money-ladder run of water sort: its tier and rung, and whether a won rung or a lost run waits to be
// settled.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/core/playerdata/BaseUserData.h"

namespace CoreKavo {

class WaterSortStreakSaveData : public zelto::BaseUserData {
public:
    static Ref<WaterSortStreakSaveData> Ins();
    void Describe(Fields& f) override;

    // Each of these saves. A start and an end both clear the pending flags, so that a flag left by a closed popup
    // never fails or advances the next run.
    void StartMode(int mode);
    void ResetStreak();
    void AddToStreak(int value);
    void SetCachedResetStreak(bool value);
    void SetCachedCompleteStreak(bool value);

    int RecordMilestoneEntry(int tier, int prize);
    int GetMilestoneEntryCount(int tier, int prize) const;
    void ResetMilestoneTier(int tier, int prizeCount);

    int SelectedMode = -1;
    int CurrentStreak = 0;
    int ClaimedCount = 0;
    int64_t TotalClaimedCash = 0;
    bool CachedCompleteStreak = false;
    bool CachedResetStreak = false;
    std::map<std::string, int> MilestoneEntryCount;
};

} // namespace CoreKavo
