// The colour chain's ladder popup ("Streak_ZMR"): the rungs of the run's ladder, the money reached, the boosters the
// run starts with, and Play. It opens for a new run (the intro), a resumed one, after a won level (the next rung
// lights) and after a lost one (the walk down to the checkpoint that the loss pays).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
} // namespace engine

namespace ZMR {

class StreakMoneyTierView;
class BoosterViewController;

class StreakPopup : public zelto::BasePopup {
public:
    static constexpr const char* Name = "Streak_ZMR";

    static Ref<StreakPopup> Show();
    static Ref<StreakPopup> ShowResume();
    static Ref<StreakPopup> ShowFromLose();
    static Ref<StreakPopup> ShowFromWin();
    static Ref<StreakPopup> Ins() { return instance; }

    void Describe(Fields& f) override;

    void OnPlayBtnClick();
    void OnHomeBtnClick();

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

    // The host's waiting lines while the ladder is open: after `waitVoiceInitialDelay`, one each
    // `waitVoiceInterval`.
    void StartWaitSoundRoutine();
    void StopWaitSoundRoutine();

private:
    static Ref<StreakPopup> Open(bool intro, bool resume, bool win, bool lose);
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnShowDone() override;

    void RefreshTiers();
    void ResyncAllTierShinies();
    void ShowPlayButton(bool show);
    void SetCurrentMoneyText(int value, bool instant);
    int ReachedMoney(bool beforeWin) const;
    int GetPlayableTierIndex() const;

    Routine IntroFlow();
    Routine ResumeFlow();
    Routine ClaimFlow();
    Routine LoseFlow();
    Routine StartLevel();
    Routine WaitSound();
    RoutineHandle waitSoundRoutine;
    float waitVoiceInitialDelay = 120;
    float waitVoiceInterval = 30;

    Ref<Node> BG;
    Ref<Node> tierContainer;
    Template<> tierPrefab;
    Ref<BoosterViewController> boosterViewController;
    Ref<Node> playButton;
    Ref<Label> playButtonText;
    Ref<Label> currentMoneyText;
    float flyDuration = 0.55f;
    float offsetY = 0;
    float claimOpenDelay = 0.12f;
    float claimAfterStateDelay = 0.05f;

    std::vector<Ref<StreakMoneyTierView>> tierViews;
    Tween moneyTween;
    float shownMoney = 0;
    bool isStartingGame = false;
    Ref<Node> flyRow;
    bool showIntroSequence = false;
    bool showResumeSequence = false;
    bool showWinSequence = false;
    bool showLoseSequence = false;

    static inline Ref<StreakPopup> instance;
};

} // namespace ZMR
