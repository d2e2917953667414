// The saved money-ladder run of water sort: its tier and rung, and whether a won rung or a lost run waits to be
// settled.
#pragma once

#include "app/features/streak/StreakRunRecord.h"

namespace CoreKavo {

class WaterSortStreakSaveData : public Feature::Streak::StreakRunRecord {
public:
    static Ref<WaterSortStreakSaveData> Ins();

    // Each of these saves. A start and an end both clear the pending flags, so that a flag left by a closed popup
    // never fails or advances the next run.
    void StartMode(int mode);
    void ResetStreak();
};

} // namespace CoreKavo
