#include "app/features/streak/StreakRunRecord.h"

#include "app/features/streak/MilestoneEntries.h"
#include "engine/content/Fields.h"

namespace Feature::Streak {

void StreakRunRecord::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("SelectedMode", SelectedMode);
    f.Optional("CurrentStreak", CurrentStreak);
    f.Optional("ClaimedCount", ClaimedCount);
    f.Optional("TotalClaimedCash", TotalClaimedCash);
    f.Optional("CachedCompleteStreak", CachedCompleteStreak);
    f.Optional("CachedResetStreak", CachedResetStreak);
    f.Optional("MilestoneEntryCount", MilestoneEntryCount);
}

int StreakRunRecord::RecordMilestoneEntry(int tierIndex, int prizeIndex) {
    const int count = MilestoneEntries::Record(MilestoneEntryCount, tierIndex, prizeIndex);
    Save();
    return count;
}

int StreakRunRecord::GetMilestoneEntryCount(int tierIndex, int prizeIndex) const {
    return MilestoneEntries::Count(MilestoneEntryCount, tierIndex, prizeIndex);
}

void StreakRunRecord::ResetMilestoneTier(int tierIndex, int prizeCount) {
    MilestoneEntries::ResetTier(MilestoneEntryCount, tierIndex, prizeCount);
    Save();
}

void StreakRunRecord::SetCachedResetStreak(bool value) {
    CachedResetStreak = value;
    Save();
}

void StreakRunRecord::SetCachedCompleteStreak(bool value) {
    CachedCompleteStreak = value;
    Save();
}

void StreakRunRecord::AddToStreak(int value) {
    CachedCompleteStreak = false;
    CurrentStreak += value;
    Save();
}

} // namespace Feature::Streak
