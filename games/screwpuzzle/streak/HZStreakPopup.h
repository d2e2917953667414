// The screw puzzle's ladder popup: the app's ladder drawing the run's own rungs, with the intro of a new run, the
// complete flow after a won level and the fail flow after a run's loss. It pays nothing: the run's end already did,
// and the congratulation popup claims it.
#pragma once

#include <string>
#include <vector>

#include "app/features/streak/LadderFrame.h"
#include "app/features/streak/StreakPopup.h"
#include "engine/motion/Tween.h"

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
    // The intro's close leaves the mode as the menu's home does, the level it was to load let go.
    void OnCloseClick() override;
    void OnShow() override;
    // The host hears that the ladder has gone, and the applause stops.
    void OnWillHide() override;
    void RefreshTiers(bool showCurrent, bool showAllIdle) override;
    Routine PlayTierIntroOnce() override;
    Routine PlayCompleteTier() override;
    Routine PlayFailTier() override;

private:
    // At once, or counting from the amount shown over 0.5 s.
    void SetCurrentMoneyText(int64_t value, bool instant = true);
    // The intro's booster demonstration: each booster of the row grows and shrinks back as the host names it.
    void PulseBoosters();
    static void LightWonRung(Feature::Streak::StreakMoneyTierView& row);
    Tween PulseWonRung(Feature::Streak::StreakMoneyTierView& row);
    // The frame as drawn holds the longest ladder; a shorter one brings its top down to the highest rung, keeping its
    // bottom, the booster row and the start where they are, and the money reached rides above the title plate.
    void FitFrameToRungs();

    Ref<Label> currentMoneyText;
    Tween moneyTween;
    Ref<Button> playBtn;
    Ref<Button> continueBtn;
    // The booster row under the ladder; its children that hold a booster widget pulse in the intro.
    Ref<Node> boosterNode;
    // The panel, the rungs' column inside it and the money reached above it.
    Ref<Node> popupRect;
    Ref<Node> ladderRect;
    Ref<Node> moneyNode;
    Feature::Streak::LadderFrame frame;
    // The green sweep of the intro, a rung's fade.
    float greenFadeDur = 1;
    // One per checkpoint and one per booster of the row, in order.
    std::vector<std::string> checkpointTutorialSfxs;
    std::vector<std::string> boosterTutorialSfxs;
    WinStreak* winStreak = nullptr;
    bool started = false;
};

} // namespace HZ
