// Water sort's money ladder: the app's ladder with the mode's intro (the rows rise and fall into place, a green
// sweep, each safe rung and each booster announced), its climb after a won level and its walk down after a loss, the
// money won so far above, and the host's voice while it waits.
#pragma once

#include <vector>

#include "app/features/streak/StreakPopup.h"

inline namespace engine {
class Label;
}

namespace CoreKavo {

class WaterSortStreakPopup : public Feature::Streak::StreakPopup {
public:
    void Describe(Fields& f) override;

    // "$" and the amount; counted from what the label reads unless instant. A grouped amount reads as 0.
    void SetCurrentMoneyText(int newValue, bool instant);
    // The amount the money label reads back, as the count starts from it.
    static int ReadBack(std::string_view text);
    void CheckPlayWaitTime();
    const Tween& TrackSequence(Tween sequence);
    void KillAllSequences();

protected:
    void OnShow() override;
    void OnWillHide() override;
    void RefreshTiers(bool showCurrent, bool showAllIdle) override;
    Routine PlayTierIntroOnce() override;
    Routine PlayCompleteTier() override;
    Routine PlayFailTier() override;

private:
    void FixPopupSize();
    void CheckShowBoosterNode();
    void CheckShowCurrentTier();
    Routine CheckWaitTime();
    void AutoClaim();
    void OnPlayClick();

    Ref<Node> popupRect;
    Ref<Node> boosterNode;
    Ref<Label> currentMoneyText;
    std::vector<Ref<Node>> boosterRects;
    Ref<Button> customPlayButton;
    Tween moneyTween;
    std::vector<Tween> sequences;
    float greenFadeDur = 1;
    float waitTimeInterval = 10;
    RoutineHandle checkWaitCoroutine;
    bool introClipDone = false;
};

} // namespace CoreKavo
