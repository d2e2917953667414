// The colour chain's ladder popup ("Streak_ZMR"): the rungs of the run's ladder, the money reached, the boosters the
// run starts with, and Play. It opens for a new run (the rows pile at the bottom and rise, a green sweep runs up, the
// host calls out each checkpoint and booster), a resumed one, after a won level (the rung flies back from the win
// popup into its place and the next one lights) and after a lost one (the walk down to the checkpoint that the loss
// pays). Play flies the rung to play out of the ladder into the level.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Label;
class LayoutGroup;
} // namespace engine

namespace ZMR {

class StreakMoneyTierView;
class BoosterViewController;

class StreakPopup : public BasePopupExt {
public:
    static constexpr const char* Name = "Streak_ZMR";

    static Ref<StreakPopup> Show();
    static Ref<StreakPopup> ShowResume();
    static Ref<StreakPopup> ShowFromLose();
    // `winBridge` is the rung that the level-win popup holds; it flies on into its place in the ladder.
    static Ref<StreakPopup> ShowFromWin(const Ref<Node>& winBridge);
    static Ref<StreakPopup> Ins() { return instance; }

    void Describe(Fields& f) override;

    void OnPlayBtnClick();
    void OnReplayBtnClick();
    void OnHomeBtnClick();
    // The device's back key: home, as the button, unless a level is already on its way in or a lost run is being
    // settled, which ends the run and hides the ladder by itself: leaving then kept a run lost on its first rung.
    void OnBackKey();

    const std::vector<Ref<StreakMoneyTierView>>& TierViews() const { return tierViews; }
    bool IsStartingGame() const { return isStartingGame; }
    // The popup's background height of a play mode.
    static float BackgroundHeight(int mode);
    // The start flight: out to its target, the swell back and the pause, after the one-second wait.
    static float FlightSeconds(float flyDuration) { return flyDuration + flyDuration * 0.25f + flyDuration * 0.5f; }
    // When the intro calls out the n-th checkpoint (from 0), by the play mode: mode 3 keeps mode 2's times.
    static float RuleNumberTimestamp(int mode, int n);
    // Which of the host's waiting lines the ladder plays: one past the checkpoints below the step, 1 to 3.
    static int WaitVoiceSlot(int highlightedBelowStep) { return std::clamp(highlightedBelowStep + 1, 1, 3); }
    // The rung that a lost run at step `step` pays: the highest checkpoint below it, else rung 0; none at step 0.
    static int PayoutRung(const std::vector<bool>& highlighted, int step);

    // The host's waiting lines while the ladder is open: after `waitVoiceInitialDelay`, one each
    // `waitVoiceInterval`.
    void StartWaitSoundRoutine();
    void StopWaitSoundRoutine();

    void RefreshTiers(bool changeContainer);
    void RebuildTierViews(int count, const Ref<Node>& parent);
    static void ClearContainer(const Ref<Node>& parent);
    static void SetContainerActive(const Ref<Node>& rect, bool active);
    void SetTierLayoutEnabled(bool enabled);
    void ResyncAllTierShinies();
    int GetPlayableTierIndex() const;

private:
    static Ref<StreakPopup> Open(bool intro, bool resume, bool win, bool lose);
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnShowDone() override;

    void ShowPlayButton(bool show);
    void SetCurrentMoneyText(int newValue, bool instant);
    int ReachedMoney(bool beforeWin) const;
    Ref<StreakMoneyTierView> Row(int index) const;
    void StopAllTierAnimations();
    void HoldWinBridge(const Ref<Node>& winBridge);

    Routine IntroFlow();
    Routine PlayTierIntro();
    // The rows piled on the lowest one and cascading up to their rungs; `settle` is the wait once they stand.
    Routine PileAndCascade(float settle);
    Routine ResumeFlow();
    Routine PlayResumeAnimation();
    Routine ClaimFlow(int beforeWinStep);
    Routine LoseFlow();
    Routine FailRow(int index);
    Routine StartLevel();
    Routine WaitSound();

    Ref<Node> BG;
    Ref<Node> tierContainer;
    Ref<Node> introTierContainer;
    Template<StreakMoneyTierView> tierPrefab;
    Ref<BoosterViewController> boosterViewController;
    Ref<Node> playButton;
    Ref<Label> playButtonText;
    Ref<Label> currentMoneyText;
    float introSpawnScale = 0.8f;
    float flyDuration = 0.55f;
    float offsetY = 0;
    float claimOpenDelay = 0.12f;
    float claimAfterStateDelay = 0.05f;
    float waitVoiceInitialDelay = 120;
    float waitVoiceInterval = 30;

    Ref<LayoutGroup> tierLayoutGroup;
    std::vector<Ref<StreakMoneyTierView>> tierViews;
    Tween moneyTween;
    Ref<Node> claimedPlaceholder;
    Ref<Node> winBridgeClone;
    Tween claimSequence;
    bool isStartingGame = false;
    RoutineHandle enterLevelRoutine;
    RoutineHandle waitSoundRoutine;
    bool showIntroSequence = false;
    bool showResumeSequence = false;
    bool showWinSequence = false;
    bool showLoseSequence = false;

    static inline Ref<StreakPopup> instance;
};

} // namespace ZMR
