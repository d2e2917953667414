// The matching modes' cash ladder: the app's ladder with the modes' intro (the rows pile at the bottom, rise to their
// rungs, a green sweep, each safe rung and each booster announced), the climb after a won level, the walk down to the
// safe rung after a lost run, the money won so far above, and the host's reminders while it waits.
#pragma once

#include <cstdint>
#include <vector>

#include "app/features/streak/StreakPopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Label;
}

namespace tilematch::streak {

class StreakTierView;

class MatchLadderPopup : public Feature::Streak::StreakPopup {
public:
    void Describe(Fields& f) override;

    // The money prefix and the amount, grouped by thousands; counted from what the label shows unless instant.
    void SetCurrentMoneyText(int64_t newValue, bool instant);
    // The amount the money label shows, 0 when it shows none.
    static int64_t ReadBack(std::string_view text);
    void CheckPlayWaitTime();
    const Tween& TrackSequence(Tween sequence);
    void KillAllSequences();

protected:
    explicit MatchLadderPopup(const ShellMode& mode) : mode(mode) {}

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
    // The level's money tier, in the mode that has one.
    StreakTierView* LevelTier() const;

    const ShellMode& mode;
    Ref<Node> popupRect;
    Ref<Node> boosterNode;
    Ref<Label> currentMoneyText;
    std::vector<Ref<Node>> boosterRects;
    Ref<Button> matchPlayButton;
    Tween moneyTween;
    std::vector<Tween> sequences;
    float greenFadeDur = 1;
    float waitTimeInterval = 10;
    RoutineHandle checkWaitCoroutine;
};

} // namespace tilematch::streak

namespace Match3 {
class Match3StreakPopup : public tilematch::streak::MatchLadderPopup {
public:
    Match3StreakPopup() : MatchLadderPopup(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class MatchStreakPopup : public tilematch::streak::MatchLadderPopup {
public:
    MatchStreakPopup() : MatchLadderPopup(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
