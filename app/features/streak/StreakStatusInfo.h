// Shows, during a level, the money being played for and the money that is already safe.
#pragma once

#include "app/features/streak/StreakMoneyTierView.h"

namespace Feature::Streak {

class StreakStatusInfo : public Component {
public:
    // Changes nothing unless a rung is being played.
    void UpdateUI();

    void Describe(Fields& f) override;

private:
    void OnStart() override { UpdateUI(); }

    Ref<Label> currentValue;
    Ref<StreakMoneyTierView> thresholdTier;
};

} // namespace Feature::Streak
