// The block puzzle's money ladder: the app's ladder popup drawing the run's own rungs (StreakProperty), with the
// start of a level.
#pragma once

#include "app/features/streak/LadderFrame.h"
#include "app/features/streak/StreakPopup.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class Label;
}

namespace tevrinquass {

class BoosterRemaining;

class TQStreakPopup : public Feature::Streak::StreakPopup {
public:
    void Describe(Fields& f) override;

    // The start of the intro state and the continue of the complete state: once a showing.
    void OnClickStartGame();
    // Its start has been taken: the level is on its way.
    bool Started() const { return started; }

protected:
    // The intro's close leaves the mode by the menu's own back.
    void OnCloseClick() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void RefreshTiers(bool showCurrent, bool showAllIdle) override;
    Routine PlayTierIntroOnce() override;
    Routine PlayCompleteTier() override;
    Routine PlayFailTier() override;

private:
    // The panel as tall as the ladder, and the buttons and the money below and above it.
    void FixPopupSize();
    void SetButtonPosition();
    // "$" and every digit; counted there over 0.5 s unless instant.
    void SetCurrentMoneyText(int value, bool instant = true);
    void AutoClaim();
    // The in-game money tier over the current row, where the level's intro flies it from.
    void PlaceMoneyTierOnCurrentRow() const;
    // The run's stock under the ladder, one count per booster.
    void CheckShowBoosterNode();
    void SetBoosterAmount();
    // The waiting voice: on a run past its first rung, an idle line after a long pause and again every interval.
    void CheckPlayWaitTime();
    Routine C_CheckWaitTime();
    // The pause after the intro's ripple, the length of the mode's spoken rule.
    static float IntroPauseSeconds(MoneyModeEnum mode);

    Ref<Label> currentMoneyText;
    Ref<Node> popupRect;
    Ref<Node> ladderRect;
    Feature::Streak::LadderFrame frame;
    Ref<Node> moneyNode;
    Ref<Button> matchPlayButton;
    Ref<Node> boosterNode;
    std::vector<Ref<BoosterRemaining>> boosterRemainings;
    bool started = false;
    // How slowly the intro's ripple fades from each row.
    float greenFadeDur = 1;
    float waitTimeInterval = 120;
    RoutineHandle waitVoice;
    Tween moneyCount;
};

} // namespace tevrinquass
