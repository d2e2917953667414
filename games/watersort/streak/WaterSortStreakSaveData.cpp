#include "games/watersort/streak/WaterSortStreakSaveData.h"

#include "app/features/streak/MilestoneEntries.h"
#include "engine/content/Fields.h"
#include "framework/core/playerdata/LocalData.h"

namespace CoreKavo {

namespace MilestoneEntries = Feature::Streak::MilestoneEntries;

REGISTER_CLASS(WaterSortStreakSaveData);

Ref<WaterSortStreakSaveData> WaterSortStreakSaveData::Ins() {
    return zelto::LocalData::Get<WaterSortStreakSaveData>();
}

void WaterSortStreakSaveData::Describe(Fields& f) {
    BaseUserData::Describe(f);
    f.Optional("SelectedMode", SelectedMode);
    f.Optional("CurrentStreak", CurrentStreak);
    f.Optional("ClaimedCount", ClaimedCount);
    f.Optional("TotalClaimedCash", TotalClaimedCash);
    f.Optional("CachedCompleteStreak", CachedCompleteStreak);
    f.Optional("CachedResetStreak", CachedResetStreak);
    f.Optional("MilestoneEntryCount", MilestoneEntryCount);
}

void WaterSortStreakSaveData::StartMode(int mode) {
    SelectedMode = mode;
    CurrentStreak = 0;
    ClaimedCount = 0;
    TotalClaimedCash = 0;
    CachedCompleteStreak = false;
    CachedResetStreak = false;
    Save();
}

void WaterSortStreakSaveData::ResetStreak() {
    SelectedMode = -1;
    CurrentStreak = 0;
    ClaimedCount = 0;
    TotalClaimedCash = 0;
    CachedCompleteStreak = false;
    CachedResetStreak = false;
    Save();
}

void WaterSortStreakSaveData::AddToStreak(int value) {
    CachedCompleteStreak = false;
    CurrentStreak += value;
    Save();
}

void WaterSortStreakSaveData::SetCachedResetStreak(bool value) {
    CachedResetStreak = value;
    Save();
}

void WaterSortStreakSaveData::SetCachedCompleteStreak(bool value) {
    CachedCompleteStreak = value;
    Save();
}

int WaterSortStreakSaveData::RecordMilestoneEntry(int tier, int prize) {
    const int count = MilestoneEntries::Record(MilestoneEntryCount, tier, prize);
    Save();
    return count;
}

int WaterSortStreakSaveData::GetMilestoneEntryCount(int tier, int prize) const {
    return MilestoneEntries::Count(MilestoneEntryCount, tier, prize);
}

void WaterSortStreakSaveData::ResetMilestoneTier(int tier, int prizeCount) {
    MilestoneEntries::ResetTier(MilestoneEntryCount, tier, prizeCount);
    Save();
}

} // namespace CoreKavo
