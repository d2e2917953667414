/*
 * Ties the run's fields to their saved names and changes the two waiting flags and the streak,
 * saving after each change.
 */
#include "app/features/streak/StreakRunRecord.h"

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

void StreakRunRecord::SetCachedResetStreak(bool value) {
    CachedResetStreak = value;
    Save();
}

void StreakRunRecord::SetCachedCompleteStreak(bool value) {
    CachedCompleteStreak = value;
    Save();
}

void StreakRunRecord::AddToStreak(int value) {
    // Flag and streak change before the one save, so the record is not saved with the rung taken
    // and still waiting. CachedResetStreak stays as it is.
    CachedCompleteStreak = false;
    CurrentStreak += value;
    Save();
}

} // namespace Feature::Streak
