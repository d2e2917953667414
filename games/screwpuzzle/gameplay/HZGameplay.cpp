/*
 * Drives a run of the screw puzzle: it picks the play mode, draws a level, builds each stage's
 * board, ticks its timer and settles wins and losses. The manager's GameState guards the flow:
 * LoadStage sets INITIALIZING, the intro routine leads to PlayStage and PLAYING, and EndStage sets
 * ENDING. A cleared board leads through Complete to the next stage or to Win; a lost one stops in
 * LossTemp until Continue or Loss is called. Streak, save data, boosters and tracking are updated
 * along the way, and events tell the UI about each step.
 */
#include "games/screwpuzzle/gameplay/HZGameplay.h"

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/PaidGames.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/screwpuzzle/audio/MC.h"
#include "games/screwpuzzle/board/BoardLook.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"
#include "games/screwpuzzle/tracking/TrackingController.h"
#include "games/screwpuzzle/tutorial/TutorialController.h"

namespace HZ {

REGISTER_CLASS(HZGameplay);

namespace {

constexpr float k_holeStartTimeToBlockStartTime = 0.35f;
// The wait for the plates when there is no board to ask: the screws then follow 0.2 + 0.35 + 0.4 =
// 0.95 seconds after the start.
constexpr float kBlockStartTime = 0.4f;

GameState State() {
    const Ref<HZManager> manager = HZManager::Ins();
    // Without a manager the state reads as MENU, so the checks for PLAYING or INITIALIZING fail
    // and nothing runs.
    return manager ? manager->State() : GameState::MENU;
}

void SetState(GameState state) {
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->SetState(state);
}

Ref<InputManager> Input() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager ? manager->GetInputManager() : Ref<InputManager>();
}

} // namespace

void HZGameplay::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("container", container);
}

void HZGameplay::OnCreate() {
    // Lets the streak pay out and close the run through this object.
    winStreak.endGameMode = [this] { EndGameMode(); };
}

void HZGameplay::OnEnable() {
    // The timer stands still while the player picks a screw to remove.
    if (const Ref<InputManager> input = Input()) {
        input->OnInputModeChanged.Add(this, [this](InputMode mode) {
            if (mode == InputMode::DESTROY_SCREW) {
                ++pauseTimeSemaphore;
            } else if (pauseTimeSemaphore >= 1) {
                --pauseTimeSemaphore;
            }
        });
    }
}

void HZGameplay::OnDisable() {
    if (const Ref<InputManager> input = Input()) input->OnInputModeChanged.Remove(this);
    // Play is switched off once the menu is up: the last stage's board goes with its level, and the next stage builds
    // its own.
    if (board) board->GetNode().Destroy();
    board = nullptr;
}

void HZGameplay::LoadGame(int id, Callback<> onComplete) {
    const HZConfig& config = *HZConfig::Ins();
    // Behind the ladder popup and off the frame, rather than in a stage's first frame.
    StageBoard::TraceShapesAhead(config);
    const PlayModeConfig* mode = config.GetPlayModeConfig(id);
    HZSaveData& save = *HZSaveData::Ins();
    if (!mode) {
        Log::Error("Get Play Mode Config FAILED! Play Mode Config with play mode ID {} is not found.", id);
        // A run saved under a play mode that is gone would come back at every entry: it is dropped.
        save.SetPlayingModeId(-1);
        if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToMenu();
        return;
    }
    // A bought run spends the game its order counted in the save that starts it, so that a kill in between leaves
    // the game owed rather than spent on no run.
    const bool starts = save.PlayingModeId() == -1;
    // Lives to the end of the function, so spending the paid game and recording the run's start
    // fall in the same group.
    const zelto::LocalData::Together together;
    // The order matters: Spend is reached only for a new run of a paid mode, so a resumed run is
    // not charged again.
    if (starts && mode->requirement == PlayModeRequirement::IAP &&
        !PaidGames::Spend(zelto::ShippedProducts::ScrewLadder.productId)) {
        Log::Error("No screw ladder is owed for play mode {}", id);
        if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToMenu();
        return;
    }
    playModeId = id;
    playModeRequirement = mode->requirement;
    if (starts) {
        isContinueOldStreak = false;
        // Only a new run gets the mode's booster quantities; a resumed one keeps what it had.
        BoosterManager::Ins().ResetQuantities(mode->nBooster);
        save.OnPlayModeStarted(id);
    } else {
        isContinueOldStreak = true;
    }
    OnBeforeInitWinStreakEvent();
    save.SetPlayingModeId(id);
    winStreak.SetData(mode->winStreakConfig, id);
    Feature::Streak::StreakGameSession::StartMode(config.GetPlayModeConfigIdx(id));
    // Raised once the mode id is saved and the streak has its data, so that listeners can read
    // both.
    OnLoadGameEvent();
    onComplete();
}

void HZGameplay::LoadLevel(InitLevelContext context) {
    // Stops when no level could be drawn; NextLevel has by then asked for the menu.
    if (!NextLevel()) return;
    LoadLevelLogic(context);
}

bool HZGameplay::NextLevel() {
    HZSaveData& save = *HZSaveData::Ins();
    // Looks one step ahead, because the level drawn now is the one that leads to that step: at
    // step 4, with a checkpoint at 5, the draw is from the hard bag.
    const bool isHard = winStreak.IsCheckpoint(winStreak.CurrentStep() + 1);
    const int drawn = save.GetLevel(isHard);
    if (drawn < 1) {
        // An empty bag: no board can be built, so the load stops here rather than start a stage without one.
        Log::Error("No level left to draw for the screw puzzle ({} bag)", isHard ? "hard" : "normal");
        if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToMenu();
        return false;
    }
    level = drawn;
    OnLevelChangedEvent();
    // The milestone start is sent only when the flag goes from off to on, so later levels do not
    // repeat it while it stays set.
    if (!save.IsInWinStreak()) {
        save.SetIsInWinStreak(true);
        TrackingController::SendMilestoneStart(PlayModeCount());
    }
    return true;
}

void HZGameplay::LoadLevelLogic(InitLevelContext context) {
    HZSaveData::Ins()->IncreaseLevelAttemps(level);
    // Both are set before LoadStage, which reads the stage number and counts the stage it builds.
    stage = 1;
    stagesPlayed = 0;
    BoosterManager::Ins().OnStartLevel();
    if (!LoadStage()) return;
    levelPlayedTime = 0;
    // Cleared only after the first stage has loaded, so that listeners called during that load can
    // still see that an old run was resumed.
    isContinueOldStreak = false;
    TrackingController::SendLevelStart(winStreak.MidStep());
    // The first stage starts only when the receiver calls this back, which lets the level's
    // opening UI finish first.
    OnInitLevelUIEvent(Callback<>{this, [this] { StartStage(); }}, context);
}

bool HZGameplay::LoadStage() {
    Tool::Log("HZGameplay", "\n\nLOADING STAGE...\n");
    SetState(GameState::INITIALIZING);
    if (level < 1) {
        Log::Error("Level cannot be less than 0");
        return false;
    }
    // Timer pauses left from the last stage are dropped, or the new stage would begin with its
    // time held.
    pauseTimeSemaphore = 0;
    isCountdown = false;
    isTimeFreezing = false;
    stagePlayedTime = 0;
    if (const Ref<InputManager> input = Input()) input->ResetState();

    const HZConfig& config = *HZConfig::Ins();
    const ChildLevelConfig* record = config.GetStageConfig(level, stage);
    if (!record) {
        Log::Error("No stage {} in level {}", stage, level);
        return false;
    }
    // Reset before the init event, so that listeners find the new stage's time on the clock.
    clock.Reset(record->time, Constant::DeadTime());
    OnInitStageEvent(InitStageContext{record->cameraSize});

    // The old board goes before the new one is made under the same container.
    if (board) board->GetNode().Destroy();
    const Ref<Node> node = Node::Create("Board", container);
    board = node->Add<StageBoard>();
    board->Build(*record, config);
    DressBoard(*board, *record, config);
    // The board takes no play until PlayStage, after the intro.
    board->SetPlaying(false);
    ++stagesPlayed;

    HZSaveData::Ins()->ResetStageAttemps(level, stage);
    TrackingController::SendStageStart();
    // The size functions are optional; an empty reference is passed for one that is not set.
    OnInitStageCompleteEvent(GetMaxTableObjSizeFunc ? GetMaxTableObjSizeFunc() : Ref<Node>(),
                             GetMaxTableSpriteSizeFunc ? GetMaxTableSpriteSizeFunc() : Ref<Node>());
    return true;
}

void HZGameplay::StartStage() {
    StartRoutine(this, StartStageSteps());
}

Routine HZGameplay::StartStageSteps() {
    OnStageStartedEvent();
    co_await Seconds(0.2f);
    // The state is tested again after each wait: if the player leaves during the intro, EndStage
    // has set ENDING, and going on would put a finished stage back into play.
    if (State() != GameState::INITIALIZING) co_return;
    if (board) board->OnHolesStageStarted();
    co_await Seconds(k_holeStartTimeToBlockStartTime);
    if (State() != GameState::INITIALIZING) co_return;
    if (board) board->OnBlocksStageStarted();
    // The screws wait for the plates' own total time, which depends on the board.
    co_await Seconds(board ? board->TotalStartTime() : kBlockStartTime);
    if (State() != GameState::INITIALIZING) co_return;
    if (board) board->OnScrewsStageStarted();
    PlayStage();
}

void HZGameplay::PlayStage() {
    Tool::Log("HZGameplay", "\n\nPLAYING STAGE...\n");
    SetState(GameState::PLAYING);
    // Reached from the intro and from Continue; a game that is paused at that moment gets a board
    // that stays locked until ResumeGame.
    if (board) board->SetPlaying(!IsGamePausing());
    // The flag keeps a second tick loop from starting beside a running one, which would make time
    // run double.
    if (!isCountdown && HasTimer()) {
        isCountdown = true;
        StartRoutine(this, TickLoop());
    }
    BoosterManager::Ins().OnStartStage();
    if (level == 1 && stage == 1) TutorialController::StartTutorial(TutorialType::TAP_SCREW);
    OnPlayStageEvent();
    MC::OnPlayStage();
}

Routine HZGameplay::TickLoop() {
    // Counted in ticks, never by the clock: a slow frame lengthens the stage.
    while (true) {
        co_await Seconds(Constant::customUpdateTime);
        // Tested after the wait, so a tick that was pending when the stage ended is not counted.
        if (State() != GameState::PLAYING || !isCountdown) co_return;
        CustomUpdate();
    }
}

void HZGameplay::CustomUpdate() {
    // The clock is ticked even while time is held, and is told so; it decides what the tick means,
    // and the lines below turn its answer into events.
    const bool held = !IsTimeRunning();
    const bool covered = board && board->AreAllHolesCovered();
    const TickResult tick = clock.Tick(held, covered, Time::Now(), Constant::DeadTime(), Constant::DeadTimeCd());
    // The stop is announced before a start, so a tick that reports both leaves listeners in the
    // started state.
    if (tick.deadTimeStopped) OnDeadTimeStopEvent();
    if (tick.deadTimeStarted) OnDeadTimeStartEvent();
    if (tick.timeAlmostUp) {
        OnTimeAlmostUpEvent();
        MC::OnTimeAlmostUp();
    }
    // Ends the stage before the cooldown event, whose listeners therefore already see ENDING after
    // a loss.
    if (tick.lossTemp) LossTemp();
    OnCooldownEvent();
}

void HZGameplay::OnUpdate() {
    // The last plate out ends the stage here, outside the physics step that let it fall.
    if (State() == GameState::PLAYING && board && board->Cleared()) Complete();
}

void HZGameplay::EndStage() {
    // Set first, so that the tick loop, OnUpdate and the intro routine all find the stage over.
    SetState(GameState::ENDING);
    isCountdown = false;
    isTimeFreezing = false;
    TutorialController::SkipTutorial();
    const int used = std::max(clock.SecondsUsed(), 0);
    // The stage total restarts in LoadStage while the level total runs on: stages of 40 and 50
    // seconds leave 50 and 90.
    levelPlayedTime += used;
    stagePlayedTime += used;
    BoosterManager::Ins().EndStage();
    if (const Ref<InputManager> input = Input()) input->EndStage();
    if (board) board->SetPlaying(false);
}

void HZGameplay::Complete() {
    // Makes the call harmless outside play, and a repeat finds ENDING and returns.
    if (State() != GameState::PLAYING) return;
    EndStage();
    if (board) board->OnComplete();
    if (stage >= Constant::NStages()) {
        Win();
    } else {
        // Only announces the result; the next stage loads when NextStage is called.
        OnCompleteEvent();
    }
    TrackingController::SendStageEnd(true, stagePlayedTime, board ? board->NActions() : 0);
}

void HZGameplay::NextStage() {
    ++stage;
    // The stage number is raised first because LoadStage looks its record up by it. If that fails,
    // neither the start nor the event follows.
    if (!LoadStage()) return;
    StartStage();
    OnNextStageEvent();
    MC::OnNextStage();
}

void HZGameplay::Win() {
    Tool::Log("HZGameplay", "\n\nYOU WIN\n");
    TutorialController::SkipTutorial();
    HZSaveData::Ins()->OnWin();
    // The streak moves on before the tracking calls, so the step they report is the one after this
    // win.
    CalculateStep(true, false, false);
    const int actions = board ? board->NActions() : 0;
    TrackingController::SendLevelEnd(true, levelPlayedTime, actions, winStreak.MidStep());
    TrackingController::SendMilestoneEnd(PlayModeCount(), BoosterManager::Ins().UsedInLevel(), levelPlayedTime, actions,
                                         ContinuesInLevel(), "", true);
    const int tier = HZConfig::Ins()->GetPlayModeConfigIdx(playModeId);
    Feature::DailyQuest::DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::HZ, tier, 1);
    // A win that finishes the streak records both the round and the full streak.
    if (winStreak.IsEndWinStreak()) Feature::DailyQuest::DailyQuestService::RecordFullStreak(GameModeEnum::HZ, tier, 1);
    OnWinEvent();
}

void HZGameplay::LossTemp() {
    if (State() != GameState::PLAYING) return;
    // Only the stage ends here. The streak and the loss tracking wait for Loss, so that Continue
    // can still carry on with the same level.
    EndStage();
    OnLossTempEvent();
    // The plates hang still while the player decides.
    if (board) board->SetPhysicsActive(false);
    OnLossWithContinueAllowedEvent();
    MC::OnLossWithContinueAllowed();
}

void HZGameplay::Loss(bool isKeepWinStreak) {
    // Used-up dead time takes precedence: with 0 left the holes are the cause, whatever the main
    // timer shows.
    const char* cause = clock.deadTimeRemain <= 0 ? "No more holes to move screws" : "Time's up";
    LossLogic(cause, isKeepWinStreak, true);
    OnLossEvent();
}

void HZGameplay::LossByExit() {
    if (State() != GameState::INITIALIZING && State() != GameState::PLAYING) return;
    // Unlike Loss, which follows a stage already ended by LossTemp, leaving comes straight from
    // the intro or from play, so the stage is ended here.
    EndStage();
    LossLogic("exit game", false, true);
    OnLossByExitEvent();
}

void HZGameplay::LossLogic(std::string_view cause, bool keep, bool confirm) {
    // Comes first, as the tracking below reads the streak's step after the loss.
    CalculateStep(false, keep, confirm);
    const int actions = board ? board->NActions() : 0;
    TrackingController::SendStageEnd(false, stagePlayedTime, actions);
    TrackingController::SendLevelEnd(false, levelPlayedTime, actions, winStreak.MidStep());
    TrackingController::SendMilestoneEnd(PlayModeCount(), BoosterManager::Ins().UsedInLevel(), levelPlayedTime, actions,
                                         ContinuesInLevel(), cause, false);
}

void HZGameplay::CalculateStep(bool isWin, bool keep, bool confirm) {
    // The prize and the run's end in the save record are written as one: a kill between them can neither lose the
    // prize nor pay it twice.
    const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), HZSaveData::Ins()});
    winStreak.CalculateStep(isWin, keep, confirm);
}

void HZGameplay::EndGameMode() {
    // The prize is added before the save record is told that the run is complete.
    Cash::SetValue(Cash::Value() + static_cast<double>(winStreak.GetCash(-1)));
    HZSaveData::Ins()->OnGameModeComplete();
}

void HZGameplay::Continue() {
    // The clock chooses what is given back, and its answer also decides the cause that is reported
    // below.
    const ContinueRoad road = clock.Continue(Constant::DeadTime());
    pauseTimeSemaphore = 0;
    std::string_view cause = "Time's up";
    if (road == ContinueRoad::DeadTime) {
        cause = "No more holes to move screws";
        OnDeadTimeStopEvent();
        // A free screw's removal opens the board again.
        Tool::Ins()->CooldownByTick(1, [] {
            BoosterManager::Ins().AddFree(BoosterType::UNSCREW);
            const Ref<InputManager> input = Input();
            // The free booster is kept either way, but the mode is toggled only from normal play,
            // since toggling during a pick would switch the pick off.
            if (!input || input->Mode() != InputMode::LOOSEN_SCREW) return;
            const Ref<HZManager> manager = HZManager::Ins();
            const Ref<HZGameplay> game = manager ? manager->GameplayManager() : Ref<HZGameplay>();
            if (!game) return;
            // The board dims under the screws while the player picks the one to take out.
            game->SetHighlight(true);
            input->ToggleInputMode();
            if (game->Board()) game->Board()->Screws().ToggleScrewInteractMode();
        });
    } else {
        isTimeFreezing = false;
    }
    // Undoes the freeze from LossTemp, unless the game is paused, when the plates stay still.
    if (board) board->SetPhysicsActive(!IsGamePausing());
    // Counted before the tracking call, so the total it sends includes this continue.
    HZSaveData::Ins()->IncreaseStageAttemps(level, stage);
    PlayStage();
    TrackingController::SendMilestoneContinue(cause, PlayModeCount(),
                                              HZSaveData::Ins()->GetAllStageContinuesInLevel(level, stage));
    OnContinueEvent();
}

void HZGameplay::StopGame() {
    // Ends the stage with no change to the streak and no loss reported, which is what a restart
    // needs.
    if (State() != GameState::INITIALIZING && State() != GameState::PLAYING) return;
    EndStage();
    OnStopGameEvent();
}

void HZGameplay::PauseGame() {
    // Two counters are raised: one holds only the timer and is shared with the screw pick, the
    // other freezes the board. Pauses nest, so two calls need two resumes before the board moves
    // again.
    ++pauseTimeSemaphore;
    if (pauseGameSemaphore == 0 && board) {
        board->SetPlaying(false);
        board->SetPhysicsActive(false);
    }
    ++pauseGameSemaphore;
}

void HZGameplay::ResumeGame() {
    ResumeTime();
    if (pauseGameSemaphore < 1) return;
    // The count is lowered even without a board, since the decrement comes first in the test.
    if (--pauseGameSemaphore == 0 && board) {
        board->SetPhysicsActive(true);
        // Physics comes back in any state, but the board takes play only if the stage is still
        // PLAYING.
        board->SetPlaying(State() == GameState::PLAYING);
    }
}

void HZGameplay::CheatWin() {
    // Posing as the last stage makes Complete take the winning branch; its check for PLAYING still
    // applies.
    stage = Constant::NStages();
    Complete();
}

bool HZGameplay::Undo() {
    return board && board->Undo();
}

bool HZGameplay::SetLevel(int newLevel) {
    const int count = HZConfig::Ins()->LevelCount();
    // With 50 levels, 0 and 51 are refused, and both the save and the current level stay as they
    // were.
    if (newLevel < 1 || newLevel > count) {
        Log::Error("Level should be between 1 and {}", count);
        return false;
    }
    HZSaveData::Ins()->SetLevel(newLevel);
    level = newLevel;
    OnLevelChangedEvent();
    return true;
}

void HZGameplay::Restart() {
    StopGame();
    // Goes past NextLevel, so the same level is played again and nothing is drawn from the bags.
    LoadLevelLogic();
}

void HZGameplay::PlayLevel(int newLevel) {
    // The running stage has to end first, while `level` still names the one being played.
    StopGame();
    SetLevel(newLevel);
    LoadLevelLogic();
}

int HZGameplay::ContinuesInLevel() const {
    // Both stages, as at a win: a stage not reached in this play has no attempts to count.
    return HZSaveData::Ins()->GetAllStageContinuesInLevel(level, Constant::NStages());
}

int HZGameplay::PlayModeCount() const {
    return HZSaveData::Ins()->GetPlayModeCount(playModeId);
}

} // namespace HZ
