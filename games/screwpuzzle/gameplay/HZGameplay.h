// One play of the screw puzzle: a play mode's run, the level for the ladder's next rung, its stages one after
// another, the stage timer in ticks of 0.1 s with the dead time, and the ends of a stage (complete, a loss that may be
// continued, a final loss, an exit). The views listen to its events and call back in; it never calls a view.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/screwpuzzle/board/StageBoard.h"
#include "games/screwpuzzle/rules/StageTimer.h"
#include "games/screwpuzzle/streak/WinStreak.h"

namespace HZ {

// Handed to the canvas view as a level starts.
struct InitLevelContext {
    Vec2 winStreakTargetStartPos{0};
};

struct InitStageContext {
    float cameraSize = 0;
};

class HZGameplay : public Component {
public:
    void Describe(Fields& f) override;

    int Level() const { return level; }
    int Stage() const { return stage; }
    WinStreak& GetWinStreak() { return winStreak; }
    PlayModeRequirement GetPlayModeRequirement() const { return playModeRequirement; }
    const Ref<StageBoard>& Board() const { return board; }
    bool IsInDeadTime() const { return clock.isInDeadTime; }
    bool IsTimeAlmostUp() const { return clock.isTimeAlmostUp; }
    bool IsContinueOldStreak() const { return isContinueOldStreak; }
    bool IsGamePausing() const { return pauseGameSemaphore > 0; }
    bool IsTimePausing() const { return pauseTimeSemaphore > 0; }
    float TimeRemain() const { return clock.timeRemain; }
    float DisplayTimeRemain() const { return clock.DisplayTimeRemain(); }
    bool IsTimeFreezing() const { return isTimeFreezing; }
    void SetTimeFreezing(bool value) { isTimeFreezing = value; }
    bool IsTimeRunning() const { return !isTimeFreezing && pauseTimeSemaphore <= 0 && !isCheatPauseTime; }
    // The first stage of level 1 has no timer.
    bool HasTimer() const { return level > 1; }

    // Starts or resumes a play mode. An id that no configuration holds drops the saved run and shows the menu.
    void LoadGame(int playModeId, Callback<> onComplete);
    // The ladder popup's play button: the level for the next rung.
    void LoadLevel(InitLevelContext context = {});
    void NextStage();
    void Complete();
    void LossTemp();
    void Loss(bool isKeepWinStreak);
    void LossByExit();
    void Continue();
    void StopGame();
    // The run's prize into Cash, saved in one group with the run's end.
    void EndGameMode();
    void PauseGame();
    void ResumeGame();
    void PauseTime() { ++pauseTimeSemaphore; }
    void ResumeTime() {
        if (pauseTimeSemaphore > 0) --pauseTimeSemaphore;
    }
    // Moves the timer's pause count as the highlight camera goes on and off.
    void ToggleHighlightCamera(bool on) {
        if (on) {
            PauseTime();
        } else {
            ResumeTime();
        }
    }
    // Takes the last move back; false when there is none.
    bool Undo();
    void CheatWin();
    // The testers' tools: the timer's own pause (not while something is highlighted), the time left, the ladder's
    // step, the level again or another level.
    void ToggleTime() {
        if (!IsHighlightCameraOn()) isCheatPauseTime = !isCheatPauseTime;
    }
    bool IsCheatPauseTime() const { return isCheatPauseTime; }
    void SetTimeRemain(float seconds) { clock.timeRemain = seconds; }
    void SetWinStreakStep(int step) { winStreak.SetStep(step); }
    // 1 to the number of levels, saved as the current level; anything else is refused and logged.
    bool SetLevel(int newLevel);
    void Restart();
    void PlayLevel(int newLevel);

    // The stage starts: the canvas view calls this when its level intro ends.
    void StartStage();

    // The highlight camera over a dimmed board; with a rectangle, that UI element is lifted onto the highlight
    // canvas, and its caller puts it back when the highlight ends.
    void SetHighlight(bool on, const Ref<Node>& rect = {}) {
        OnSetHighlightRenderEvent(on, rect);
        OnSetHighlightUIEvent(on);
    }
    bool IsHighlightCameraOn() const { return IsCameraHighlightOnFunc && IsCameraHighlightOnFunc(); }
    std::function<bool()> IsCameraHighlightOnFunc;
    // The screen area kept for the board, and the canvas it lies in; the canvas view fills these.
    std::function<Ref<Node>()> GetMaxTableObjSizeFunc;
    std::function<Ref<Node>()> GetMaxTableSpriteSizeFunc;
    Event<bool, Ref<Node>> OnSetHighlightRenderEvent;
    Event<bool> OnSetHighlightUIEvent;

    Event<> OnBeforeInitWinStreakEvent;
    Event<> OnLoadGameEvent;
    Event<Callback<>, InitLevelContext> OnInitLevelUIEvent;
    Event<InitStageContext> OnInitStageEvent;
    Event<Ref<Node>, Ref<Node>> OnInitStageCompleteEvent;
    Event<> OnStageStartedEvent;
    Event<> OnPlayStageEvent;
    Event<> OnCooldownEvent;
    Event<> OnDeadTimeStartEvent;
    Event<> OnDeadTimeStopEvent;
    Event<> OnTimeAlmostUpEvent;
    Event<> OnCompleteEvent;
    Event<> OnNextStageEvent;
    Event<> OnWinEvent;
    Event<> OnLossTempEvent;
    Event<> OnLossWithContinueAllowedEvent;
    Event<> OnLossEvent;
    Event<> OnLossByExitEvent;
    Event<> OnContinueEvent;
    Event<> OnStopGameEvent;
    Event<> OnLevelChangedEvent;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // False, having logged and gone to the menu, when the level bag gave no level.
    bool NextLevel();
    void LoadLevelLogic(InitLevelContext context = {});
    bool LoadStage();
    void PlayStage();
    void EndStage();
    void Win();
    void LossLogic(std::string_view cause, bool keep, bool confirm);
    void CustomUpdate();
    Routine TickLoop();
    Routine StartStageSteps();
    // The ladder's step after a level, with a payout and the run's end written together.
    void CalculateStep(bool isWin, bool keep, bool confirm);
    int ContinuesInLevel() const;
    int PlayModeCount() const;

    Ref<Node> container;
    Ref<StageBoard> board;
    PlayModeRequirement playModeRequirement = PlayModeRequirement::FREE;
    WinStreak winStreak;
    StageClock clock;
    int playModeId = -1;
    int level = 0;
    int stage = 1;
    int levelPlayedTime = 0;
    int stagePlayedTime = 0;
    bool isCountdown = false;
    bool isTimeFreezing = false;
    int pauseGameSemaphore = 0;
    int pauseTimeSemaphore = 0;
    bool isCheatPauseTime = false;
    bool isContinueOldStreak = false;
    int stagesPlayed = 0;
};

} // namespace HZ
