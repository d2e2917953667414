// The saved ladder run that the games' records share: the tier and rung, what was paid, the flags of a won rung or a
// lost run that waits to be settled, and how often each rung was entered. A game's record derives from it under its
// own name and keeps how it starts and ends a run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/features/streak/MilestoneEntries.h"
#include "framework/core/playerdata/BaseUserData.h"

namespace Feature::Streak {

class StreakRunRecord : public zelto::BaseUserData, public MilestoneCounts<StreakRunRecord> {
public:
    void Describe(Fields& f) override;

    // Each of these saves.
    void SetCachedResetStreak(bool value);
    void SetCachedCompleteStreak(bool value);
    // Takes the won rung, which then no longer waits.
    void AddToStreak(int value);

    int SelectedMode = -1;
    int CurrentStreak = 0;
    int ClaimedCount = 0;
    int64_t TotalClaimedCash = 0;
    bool CachedCompleteStreak = false;
    bool CachedResetStreak = false;
    std::map<std::string, int> MilestoneEntryCount;
};

} // namespace Feature::Streak
