// The running rung's money row over the level screen: it flies to the middle and down to its place when a level
// starts (2.7 s), up to the complete point after a won level (2.5 s), and to a ladder row from the ladder popup.
#pragma once

#include "app/features/streak/StreakTierView.h"

namespace CoreKavo {

// A lost run that reached no safe rung still plays its presentation, the row keeping the rung's own money.
class StreakViewController : public Feature::Streak::StreakTierView {
public:
    StreakViewController()
        : StreakTierView({.gameMode = GameModeEnum::WaterSort, .failSkipsWithoutThreshold = false}) {}
    static Ref<StreakViewController> Ins() { return instance; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PlayCheckpointLine() override;

    static inline Ref<StreakViewController> instance;
};

} // namespace CoreKavo
