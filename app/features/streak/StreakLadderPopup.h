// The cash ladder as the modes with a pile at the bottom play it: the app's ladder with their intro (the rows pile at
// the bottom, rise to their rungs, a green sweep, each safe rung and each booster announced), the climb after a won
// level, the walk down to the safe rung after a lost run, the money won so far above, and the host's reminders while
// it waits. Each mode gives its prizes, money text, sounds and level tier through the hooks below.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/features/streak/LadderFrame.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/modes/GameModeEnum.h"
#include "engine/audio/AudioClip.h"

inline namespace engine {
class Label;
}

namespace Feature::Streak {

struct StreakPrizeData;
struct StreakTierData;
class StreakTierView;

class StreakLadderPopup : public StreakPopup {
public:
    // Counted from what the label shows unless instant.
    void SetCurrentMoneyText(int64_t newValue, bool instant);
    void CheckPlayWaitTime();
    const Tween& TrackSequence(Tween sequence);
    void KillAllSequences();
    // The amount a money label shows after `prefix`, 0 when it shows none; with `grouped`, thousands separators are
    // read past, else a grouped amount reads as 0.
    static int64_t ReadMoney(std::string_view text, std::string_view prefix, bool grouped);

protected:
    // What sets one mode's ladder apart from another's.
    struct LadderStyle {
        // The play button's field in the layout.
        std::string_view playButtonField;
        // Whose prizes the ladder climbs.
        GameModeEnum game = GameModeEnum::Deal;
        // What stands before the grouped amount.
        std::string_view moneyPrefix = "$";
        // The money label reads past thousands separators.
        bool readGrouped = false;
        // The intro rows brighten by the wall clock as they land.
        bool unscaledCascadeFade = true;
        // The intro's pile stands on the layout's own bottom padding.
        bool padIntroFromLayout = false;
        // How long the booster pulses play before the challenge is announced.
        float boosterSeconds = 11;
        // The money counts up to the nearest amount, not down to the whole one.
        bool roundCount = false;
        // After a lost run the money shows the safe rung only when the walk down found its row.
        bool moneyOnlyFromSafeRow = false;
        // The level's money tier is moved to the next row as the ladder climbs, not only as it hides.
        bool moveLevelTierOnClimb = true;
    };
    // The host's lines while the ladder plays.
    enum class Line { WaitPlay, TierIntroMusic, IntroRule, Point, BoosterRule, Item, ChallengeIntro, Fail };

    explicit StreakLadderPopup(LadderStyle style) : style(style) {}

    void Describe(Fields& f) override;
    void OnShow() override;
    void OnWillHide() override;
    void RefreshTiers(bool showCurrent, bool showAllIdle) override;
    Routine PlayTierIntroOnce() override;
    Routine PlayCompleteTier() override;
    Routine PlayFailTier() override;

    virtual void PlayLadderMusic() = 0;
    // Starts the tier's intro clip, if it has one; IntroClipDone says when it has played out.
    virtual void StartIntroClip(const StreakTierData* tier) = 0;
    virtual bool IntroClipDone() const = 0;
    virtual void PlayCompleteClip(const AudioClip& clip) = 0;
    // `n` counts the safe rungs and the boosters as they are announced, from 1.
    virtual void Say(Line line, int n) = 0;
    // The level's money tier, null in the modes and scenes without one.
    virtual StreakTierView* LevelTier() const = 0;
    virtual bool InMainView() const = 0;

    Ref<Button> ladderPlayButton;

private:
    void FixPopupSize();
    // The panel and the bar above it fitted to the tier's rungs.
    void FitFrame();
    void CheckShowBoosterNode();
    void CheckShowCurrentTier();
    // The level's tier set over a row, or climbing into it (1.2 s). Its canvas draws through its game's camera, the
    // ladder's through none, and before the ladder: the row's place on the screen is found in the tier's own world, and
    // for the climb the tier is handed to the ladder's canvas, so that it is drawn over the ladder.
    void MoveLevelTier(const Node& row);
    Tween ClimbLevelTier(const Node& row);
    Routine CheckWaitTime();
    void AutoClaim();
    std::span<const StreakPrizeData> LadderPrizes() const;
    const StreakTierData* LadderTier() const;
    std::string LadderMoneyText(int64_t money) const;

    LadderStyle style;
    Ref<Node> popupRect;
    // The panel, the rungs' column inside it, and the bar above it that comes down with the panel's top.
    Ref<Node> frameRect;
    Ref<Node> ladderRect;
    std::vector<Ref<Node>> topBar;
    LadderFrame frame;
    Ref<Node> boosterNode;
    Ref<Label> currentMoneyText;
    std::vector<Ref<Node>> boosterRects;
    Tween moneyTween;
    std::vector<Tween> sequences;
    float greenFadeDur = 1;
    float waitTimeInterval = 10;
    RoutineHandle checkWaitCoroutine;
};

} // namespace Feature::Streak
