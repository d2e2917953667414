// The run at a glance: the cash of the rung being played for, and the rung that the run would keep if it ended now.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace HZ {

class WinStreakStatusInfo : public Component {
public:
    void Describe(Fields& f) override;
    // Changes nothing while no play holds a ladder.
    void UpdateUI();

private:
    void OnStart() override { UpdateUI(); }

    Ref<Label> currentValue;
    Ref<Feature::Streak::StreakMoneyTierView> thresholdTier;
};

} // namespace HZ
