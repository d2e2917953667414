/*
 * Starts and ends the saved ladder run by rewriting its whole record, then saving it once the
 * fields agree.
 */
#include "games/watersort/streak/WaterSortStreakSaveData.h"

#include "framework/core/playerdata/LocalData.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortStreakSaveData);

Ref<WaterSortStreakSaveData> WaterSortStreakSaveData::Ins() {
    return zelto::LocalData::Get<WaterSortStreakSaveData>();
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
    // -1 stands for no running tier, since 0 is already the free one.
    SelectedMode = -1;
    CurrentStreak = 0;
    ClaimedCount = 0;
    TotalClaimedCash = 0;
    CachedCompleteStreak = false;
    CachedResetStreak = false;
    Save();
}

} // namespace CoreKavo
