// The screw puzzle's ladder popup: the app's ladder drawing the run's own rungs, with the intro of a new run, the
// complete flow after a won level and the fail flow after a run's loss. It pays nothing: the run's end already did,
// and the congratulation popup claims it.
#pragma once

#include "app/features/streak/StreakPopup.h"

inline namespace engine {
class Label;
}

namespace HZ {

class WinStreak;

class HZStreakPopup : public Feature::Streak::StreakPopup {
public:
    void Describe(Fields& f) override;
    // Play and continue: the next level, once a showing.
    void OnPlayBtnClicked();

protected:
    void OnShow() override;
    void RefreshTiers(bool showCurrent, bool showAllIdle) override;
    Routine PlayTierIntroOnce() override;
    Routine PlayCompleteTier() override;
    Routine PlayFailTier() override;

private:
    void SetCurrentMoneyText(int64_t value);

    Ref<Label> currentMoneyText;
    Ref<Button> playBtn;
    Ref<Button> continueBtn;
    WinStreak* winStreak = nullptr;
    bool started = false;
};

} // namespace HZ
