/*
 * Plays a level from its deal to its win or loss: PrepareGame deals it, StartWave reveals the
 * board, and OnUpdate turns presses, falls and rolls into matches, refills and a verdict on the
 * move. A chain and the colour blast share DoChainMatch, which counts the goals at once and
 * schedules the pops, the tokens and the board update as delayed tweens. The board then settles in
 * steps before EvaluateGameState chooses between play, the next wave and the level's end. Delayed
 * work compares a copy of generation with the current value, and ResetGame raises it, so leftovers
 * of an earlier deal do nothing.
 */
#include "games/colourchain/play/GameController.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserSaveData.h"
#include "app/shell/popups/ConfirmationPopup.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/fx/AnimCongratulationsText.h"
#include "games/colourchain/fx/LightSwing.h"
#include "games/colourchain/fx/ObjectPool.h"
#include "games/colourchain/fx/VFXController.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/level/TrackingData.h"
#include "games/colourchain/play/ControllerLinks.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "games/colourchain/screens/SettingPopup_ZMR.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/ui/ChainLinkController.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(GameController);

namespace {

// Set by the first OnCreate and cleared when that same object is destroyed, so Ins gives null
// before and after.
GameController* instance = nullptr;
// The bottom-row collection: how long the cases stand open before their icons fly, and how long after they close
// before they leave.
constexpr float CaseOpenWait = 0.75f;
constexpr float CaseCloseWait = 0.5f;

} // namespace

GameController* GameController::Ins() {
    return instance;
}

void GameController::Describe(Fields& f) {
    Component::Describe(f);
    // The two required controllers are used below without a null check. Code that uses one of the
    // optional references has to allow for its absence.
    f.Required("chessController", chessController);
    f.Required("drawLineController", drawLineController);
    f.Optional("ingameView", ingameView);
    f.Optional("objectPool", objectPool);
    f.Optional("DefaultNode", DefaultNode);
    f.Optional("DrawNode", DrawNode);
    f.Optional("chainLineRenderer", chainLineRenderer);
    f.Optional("timer", timer);
    f.Optional("playRoot", playRoot);
    f.Optional("lights", lights);
    f.Optional("screen", screen);
    f.Optional("popInterval", popInterval);
    f.Optional("popScaleDuration", popScaleDuration);
    f.Optional("starJumpDuration", starJumpDuration);
    f.Optional("starJumpYOffset", starJumpYOffset);
    f.Optional("delayBeforeFly", delayBeforeFly);
    f.Optional("starFlyDuration", starFlyDuration);
    f.Optional("delayBeforeBoardUpdating", delayBeforeBoardUpdating);
    f.Optional("idleVoiceDelay", idleVoiceDelay);
}

void GameController::OnCreate() {
    // The first controller made stays the one while it lives, and the boosters, tutorials and cheats play on it.
    if (instance) return;
    instance = this;
    AnimateLights(false);
    links = std::make_unique<ControllerLinks>(*this);
    SetBoosterGame(links.get());
    SetTutorialGame(links.get());
    SetCheatGame(links.get());
    // The handler looks the controller up at the press instead of holding a pointer to it, and
    // OnDestroy takes the handler away.
    BoosterUIButton::onPressed = [](BoostType type) {
        if (GameController* game = GameController::Ins()) game->OnBoosterBtnClick(type);
    };
    tevrinquass::GameEvents::onEnterGameplay.Add(this, &GameController::OnEnterGameplay);
}

void GameController::OnDestroy() {
    ++generation;
    // Only the controller that installed the links, the button handler and the event may remove
    // them. Without this test the end of a second controller would cut the boosters, tutorials and
    // cheats off from the living one.
    if (instance != this) return;
    instance = nullptr;
    tevrinquass::GameEvents::onEnterGameplay.Remove(this);
    BoosterUIButton::onPressed = nullptr;
    SetBoosterGame(nullptr);
    SetTutorialGame(nullptr);
    SetCheatGame(nullptr);
}

void GameController::OnQuit() {
    // The ladder run outlives the app: its continuation is offered at the next start.
    if (instance == this) Hooks().SaveContinuation();
}

void GameController::OnEnterGameplay() {
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    PrepareGame(save ? save->Level : 1);
}

void GameController::OnSettingBtnClick() {
    if (!gate.CanOpenSettings()) return;
    SoundManager::PlayQuitPopup();
    SettingPopup_ZMR::Show([this] {
        // The level's end is reported before the ladder walks down, so that a retry prepares the level again.
        HandleEndLevel();
        if (!Hooks().ShowLadderFromLose()) LevelLosePopup::Show();
    });
}

int GameController::WaveCount() const {
    return data ? static_cast<int>(data->levelGoalWaveConfigs.size()) : 0;
}

bool GameController::IsDrawLevel() const {
    return data && data->gameMode == ZMR_GameMode::DRAW;
}

const std::vector<LevelGoalConfig>& GameController::WaveGoals() const {
    // Waves count from 1. Without a level, or with the counter outside its waves, the shared empty
    // list is returned, so the reference stays valid and loops over it do nothing.
    static const std::vector<LevelGoalConfig> none;
    if (!data || currentWave < 1 || currentWave > WaveCount()) return none;
    return data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)].levelGoalConfigs;
}

void GameController::PrepareGame(int level) {
    // A repeated call does nothing until HandleEndLevel or a replay has cleared the flag, so the
    // enter event can't deal over a level that is being played.
    if (isPrepared) return;
    isPrepared = true;
    if (playRoot) playRoot->SetActive(true);
    const GameManager* manager = GameManager::Ins();
    const std::shared_ptr<LevelChain> chain = manager ? manager->levelChain.Load() : nullptr;
    levelNumber = std::max(1, level);
    const std::shared_ptr<LevelData> entry = chain ? chain->GetLevelData(levelNumber) : nullptr;
    // A hole in the chain is told to the player rather than leaving an empty board.
    if (chain && !entry) ConfirmationPopup::ShowInfo("Info", "Level is not exist", "OK");
    // Each deal of a level in a run of the app is drawn anew: a retry after a loss, a give-up or a replay meets another
    // first board than the one it lost on. The first deal comes from the level's number alone.
    dealsOfLevel = levelNumber == dealtLevel ? dealsOfLevel + 1 : 0;
    dealtLevel = levelNumber;
    // The first deal adds nothing to the level's number. With k for the constant, level 7 dealt
    // three times in a row uses the seeds 7, 7 + k and 7 + 2k, wrapping in unsigned arithmetic.
    // Another level in between sets the count back to 0, and with it the first deal returns.
    random =
        RandomStream(static_cast<uint64_t>(levelNumber) + static_cast<uint64_t>(dealsOfLevel) * 0x9e3779b97f4a7c15u);
    // The shine draws its waiting times from a stream of its own. Taken from the board's stream,
    // they would make the refills depend on how long the player waits.
    shineRandom = RandomStream(static_cast<uint64_t>(levelNumber) + 0x5eed);
    ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    std::shared_ptr<LevelData> generated;
    // The save's stored config is offered to the choice. A config that the choice generated comes
    // back through the last argument and is stored below, so that a later deal of the level can be
    // offered it again.
    std::shared_ptr<LevelData> chosen =
        entry ? ChooseLevel(entry, save ? save->curLevelConfig : nullptr, random, &generated) : nullptr;
    if (!chosen || chosen->levelGoalWaveConfigs.empty()) {
        Log::Error("Tolm - level config is null");
        return;
    }
    // The run's analytics report the level being played, not the last one another mode set.
    Feature::Streak::StreakGameSession::level = levelNumber;
    // Has to come before the values set below: it empties the goals and puts the turns and the
    // time to -1 and the wave to 1.
    ResetGame();
    if (timer) timer->StartCount();
    data = chosen;
    if (save && generated) save->SetCurLevelConfig(generated);
    // A draw level reports through this callback; a chain level comes to its verdict through
    // DropObject, DoChainMatch and the settle.
    drawLineController->onPairJoined = [this](ChessColorEnum color, Vec3 a, Vec3 b, bool first) {
        OnDrawMatchComplete(color, a, b, first);
    };
    drawLineController->onStrokeDropped = [] { SoundManager::PlayOneShot("sfx_linebreak"); };
    turnRemaining = MoveBudget(data->levelConditionConfigs);
    gameTime = TimeLimit(data->levelConditionConfigs);
    objectSpawnRemaining = InitializeObjectSpawns(data->levelGoalWaveConfigs.front());
    UpdateGameGoalWave(data->levelGoalWaveConfigs.front());
    // The booster amounts are set only while the streak is below 1. On a later rung the stock
    // stays as the earlier levels left it.
    if (Hooks().CurrentStreak() < 1) Hooks().SetBoostersAmountPerMode(Hooks().SelectedMode());
    // Keeps the board shut to the player until the reveal has ended and OnEntryAnimationComplete
    // opens it.
    gate.IsIngame = false;
    SoundManager::PlayInGameMusic();
    if (IsDrawLevel()) {
        if (DefaultNode) DefaultNode->SetActive(false);
        if (DrawNode) DrawNode->SetActive(true);
        drawLineController->SpawnPawns(WaveGoals(), random);
    } else {
        if (DefaultNode) DefaultNode->SetActive(true);
        if (DrawNode) DrawNode->SetActive(false);
        chessController->PrepareBoard(*data, WaveGoals(), LevelColors(*data), random);
    }
    if (ingameView) {
        ingameView->SetLevel(levelNumber, ShowsMoveCounter(data->levelConditionConfigs), IsDrawLevel());
        ingameView->ToggleShowImmersive(false);
    }
    RefreshView();
    Hooks().RefreshBoosterButtons();
    // The level's start is reported once no popup stands over it (the ladder or the lose popup may still be going).
    startReported = false;
    Hooks().StartReplayTimer();
    StartWave();
}

void GameController::StartWave() {
    // Every wave opens with the intro banner, whose end rolls the board; a draw board has no roll and plays at once.
    const int gen = generation;
    // Handed to the intro banner to run at its end, or run at once when there is no view. The
    // level may have been reset while the banner played, so the generation is checked first.
    auto reveal = [this, gen] {
        if (gen != generation) return;
        if (IsDrawLevel()) {
            OnEntryAnimationComplete();
            return;
        }
        // A money level's first board is revealed by its showcase; every later wave rolls.
        if (currentWave == 1 && !showcaseDone) {
            const LevelGoalConfig* money = nullptr;
            for (const LevelGoalConfig& goal : WaveGoals()) {
                // The first money goal of the wave supplies the showcase's values. Without such a
                // goal, or with an empty list of values, the board rolls as in a later wave.
                if (!money && goal.goalType == GoalType::CollectMoney) money = &goal;
            }
            if (money && !money->randomBriefcaseValues.empty()) {
                // Set before the showcase starts, so that it runs once for each deal; ResetGame
                // clears it for the next.
                showcaseDone = true;
                chessController->RunShowcase(
                    money->randomBriefcaseValues, gate,
                    [this](const std::vector<Ref<Node>>& cases, const std::vector<int>& values) {
                        if (ingameView) ingameView->ShowCaseValues(cases, values);
                    },
                    [this] {
                        if (ingameView) ingameView->HideCaseValues();
                    });
                return;
            }
        }
        if (gate.RollsOnIntroSignal(true)) {
            SoundManager::PlayLoopingSource();
            chessController->TriggerRoulette(gate);
        }
    };
    if (ingameView) {
        ingameView->InitKeySystem();
        ingameView->InitIntroAnimators();
        ingameView->PlayIntro(levelNumber, currentWave, WaveCount(), reveal);
    } else {
        reveal();
    }
}

ChainLinkController* GameController::ChainLink() const {
    return ingameView ? ingameView->ChainLink() : nullptr;
}

void GameController::ResetGame() {
    // Pending tweens aren't stopped. Raising the number is what makes the old deal's pops,
    // refills, intro and popups do nothing when their time comes. The method may run twice in a
    // row, since a replay calls it and PrepareGame then calls it again. The level data and the
    // wave rewards are kept; the rewards have their own clear.
    ++generation;
    AnimateLights(false);
    chessController->ClearAllChess();
    drawLineController->ClearAll();
    selection.clear();
    if (chainLineRenderer) chainLineRenderer->SetPoints({});
    // Stops a hint line as well, whose path holds ids of pieces that have just been cleared.
    if (links) links->StopTutorialLine();
    gate.Reset();
    settling = false;
    settleEvaluates = false;
    tokensLandAt = 0;
    levelOver = false;
    blastColour.reset();
    blastDone = nullptr;
    // A negative value means that no spin lock waits for release; OnUpdate counts down only from 0
    // upwards.
    spinLockHold = -1;
    showcaseDone = false;
    // Both boosters go here without FinishBooster: the armed one and the one whose effect is still
    // running. The gate was reset above, and the line after next clears the bar's entry.
    activeBoosterAbility.reset();
    runningBooster.reset();
    Hooks().SetActiveBooster(std::nullopt);
    turnRemaining = -1;
    gameTime = -1;
    currentWave = 1;
    gameGoals.clear();
    boosterUse = continueNum = actionCount = 0;
    money = 0;
    if (ChainLinkController* link = ChainLink()) link->currentChain = 0;
    SoundManager::StopLoopingSource();
    if (ingameView) ingameView->ResetTransient();
    if (objectPool) objectPool->ReturnAll();
}

void GameController::StartIdleVoiceTimer() {
    idleRunning = true;
    idleWaiting = false;
    idleElapsed = 0;
}

void GameController::StopIdleVoiceTimer() {
    idleRunning = false;
    idleWaiting = false;
    idleElapsed = 0;
}

void GameController::ResetIdleVoiceTimer() {
    // The prompt is played here, at the player's next press on the board or on a booster button,
    // and not when the delay runs out; OnUpdate only notes that one is due. The clock then starts
    // again from zero, but only in play.
    if (std::exchange(idleDue, false)) SoundManager::PlayIdlePrompt();
    StopIdleVoiceTimer();
    if (gate.IsIngame) StartIdleVoiceTimer();
}

void GameController::AnimateLights(bool active) {
    if (!lights) return;
    const bool was = lights->IsActiveSelf();
    lights->SetActive(active);
    // The swings start only when the lights go from off to on. A repeated call on lit lights would
    // otherwise start a second swing on each of them.
    if (!active || was) return;
    for (int i = 0; i < lights->ChildCount(); ++i) SwingLight(lights->Child(i), lightRandom, 1.0f, 2.0f);
}

void GameController::OnIntroSequenceComplete() {
    // Play starts on a board that has a chain to make.
    if (!Pieces().CanSolveBoard()) {
        Pieces().DoShuffleBalls(random);
        chessController->Sync(true);
    }
    OnEntryAnimationComplete();
}

void GameController::UpdateGameGoalWave(const LevelGoalWaveConfig& waveConfig) {
    gameGoals = GoalsOfWave(waveConfig, GameManager::Ins()->MoneyIcon());
}

void GameController::OnEntryAnimationComplete() {
    gate.IsIngame = true;
    // Any shine interval left from before is dropped, so a fresh one is drawn once the board is
    // quiet.
    shineCounting = false;
    Log::Info("Roulette animation finished. Game Start!");
}

void GameController::AddTurn(int turn) {
    // A negative count is taken as zero first: from -1, a gain of 5 gives 5 and not 4.
    turnRemaining = std::max(0, turnRemaining) + turn;
    RefreshView();
}

void GameController::SetTurn(int turn) {
    turnRemaining = turn;
    RefreshView();
}

void GameController::AddMoney(float amount) {
    money += amount;
    UpdateMoneyUI();
}

void GameController::UpdateMoneyUI() {
    if (ingameView) ingameView->SetMoney(money);
}

void GameController::OnGoalTokenArrived(ChessType type, ChessColorEnum color, const SpriteId& sprite, int worth) {
    const float now = Time::Now();
    // At most one arrival sound in 0.07 s, so tokens that land together don't stack up. Landings
    // at 0, 0.05 and 0.10 s sound at the first and the third. A negative last time means that none
    // has sounded yet.
    if (now - lastGoalSound > 0.07f || lastGoalSound < 0) {
        lastGoalSound = now;
        SoundManager::PlayOneShot(GoalSoundName(Random::Effects().Range(1, 4)));
    }
    // A RAINBOW goal takes pawns of every colour.
    bool rainbow = false;
    if (type == ChessType::PAWN) {
        // Only a pawn that no goal matches as it stands is handed to the rainbow goal. A pawn
        // whose own colour has a goal stays with that one.
        rainbow = std::none_of(gameGoals.begin(), gameGoals.end(),
                               [&](const GameGoal& goal) { return goal.IsMatch(type, color, sprite); });
    }
    if (rainbow) color = ChessColorEnum::RAINBOW;
    if (UpdateUISlot(gameGoals, color, type, sprite, worth)) SoundManager::PlayCorrect();
    if (ingameView) ingameView->UpdateGoalUI(gameGoals);
}

void GameController::RefreshView() {
    if (!ingameView) return;
    ingameView->SetMoveAmountText(turnRemaining);
    ingameView->UpdateGoalUI(gameGoals);
    ingameView->SetMoney(money);
    ingameView->UpdateWaveNodesUI(currentWave, WaveCount());
}

// Input: pick and drop each frame, the drag in the fixed step.
void GameController::OnUpdate() {
    // The play root shows while its screen is active or a level is prepared. The state is compared
    // first, so the node is switched only on a change.
    if (playRoot && screen) {
        const bool show = screen->IsActive() || isPrepared;
        if (playRoot->IsActiveSelf() != show) playRoot->SetActive(show);
    }
    if (!data) return;
    // The flag is set by the test itself and taken back while a popup is up. The start is
    // therefore tried again each frame and goes out once, on the first frame without a popup.
    if (isPrepared && !std::exchange(startReported, true)) {
        if (Popups::AnyVisible()) {
            startReported = false;
        } else {
            const int attempt = Hooks().RecordMilestoneEntry();
            Hooks().SendStartMilestone(attempt);
            if (const Ref<TrackingData> tracking = TrackingData::Ins()) tracking->UserTrackingPlay(levelNumber);
            // The in-layout banner comes in once the level's opening is over, whatever the game's pace.
            const int gen = generation;
            Tween::Delay(this, ImmersiveBannerDelay, [this, gen] {
                if (gen == generation && ingameView) ingameView->ToggleShowImmersive(true);
            }).Unscaled();
            // The stage lights come up and the idle voice's clock is set as the level opens, while the board rolls.
            AnimateLights(true);
            StartIdleVoiceTimer();
        }
    }
    // The idle voice: after each `idleVoiceDelay` it ends out of play, or waits for a quiet board and flags.
    if (idleRunning) {
        if (!idleWaiting && (idleElapsed += Time::Delta()) >= idleVoiceDelay) {
            idleElapsed = 0;
            idleWaiting = gate.IsIngame;
            idleRunning = gate.IsIngame;
        }
        // While it waits the clock stands still, so a moving board or an open popup puts the flag
        // off but doesn't lose it. Once it is raised, the clock runs again.
        if (idleWaiting && gate.IsIngame && !gate.isDoingChessAnimation && !Popups::AnyVisible()) {
            idleWaiting = false;
            idleDue = true;
        }
    }
    if (IsDrawLevel()) {
        // A draw level has no rolls, falls or chains, so the rest of the frame is skipped. The
        // line controller is still called out of play, but told that input is closed.
        drawLineController->UpdateInput(gate.IsIngame && !levelOver);
        return;
    }
    // Nothing else of the frame runs while the columns roll. The opening and the colour blast use
    // the same roll, and blastColour tells them apart: when the blast's roll stops its pawns pop,
    // and when the opening's stops play begins.
    if (chessController->Rolling()) {
        if (chessController->UpdateRoll(gate)) {
            if (blastColour) {
                FinishBlast();
                return;
            }
            SoundManager::StopLoopingSource();
            OnIntroSequenceComplete();
        }
        return;
    }
    // Has to run before the settle test below. It moves the falls on and says whether one is still
    // under way, and SettleStep may read the bottom row only when all have landed.
    gate.updatingBoard = chessController->UpdateFalls();
    // The countdown runs only while nothing falls, so the 0.1 s that the blast asks for are not
    // used up by its refill.
    if (spinLockHold >= 0 && !gate.updatingBoard && (spinLockHold -= Time::Delta()) <= 0) {
        spinLockHold = -1;
        // A roll begun meanwhile keeps its own lock.
        if (gate.AreAllColumnsFinished()) gate.isColumnSpinning = false;
    }
    if (settling && !gate.updatingBoard) SettleStep();
    if (gate.IsIngame) {
        // A new interval starts only on a quiet board without a popup, but once started it runs on
        // through moves. If it ends during a drag, that wave is left out and the next interval is
        // drawn when the board is quiet again.
        if (!shineCounting && !gate.BoardBusy() && !Popups::AnyVisible()) {
            shineCounting = true;
            shineTimer = shineRandom.Range(shinyIntervalMin, shinyIntervalMax);
        } else if (shineCounting && (shineTimer -= Time::Delta()) <= 0) {
            shineCounting = false;
            if (!gate.isDragging) chessController->TriggerBoardWave(0.1f);
        }
    }
    if (Input::PointerDown()) {
        // The first press ends the hint and still counts as a press, so a chain can start with the
        // same touch.
        if (Hooks().IsHintShowing()) {
            Hooks().StopHint();
            Hooks().StopReplayTimer();
        }
        PickObject();
    }
    if (Input::PointerUp()) {
        if (gate.isDragging) DropObject();
        if (!Hooks().IsHintShowing()) Hooks().StartReplayTimer();
    }
    // Runs after the press and the release, so the line and the rings show this frame's selection.
    UpdateChainLine();
    if (ingameView && gate.isDragging && !selection.empty()) {
        const ChainLinkController* link = ingameView->ChainLink();
        if (const Piece* first = Pieces().Find(selection.front())) {
            ingameView->UpdateChainGauge(static_cast<int>(selection.size()),
                                         link ? link->currentChainColor : first->color);
        }
    }
}

void GameController::OnFixedUpdate() {
    if (data && !IsDrawLevel()) DragObject();
}

const Piece* GameController::PieceUnderPointer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = BoxCollider::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    return hit ? chessController->PieceAt(hit->collider->GetNode()) : nullptr;
}

void GameController::PickObject() {
    if (!gate.CanPick() || levelOver) return;
    // A press on a button or a panel over the board is theirs: it starts no chain and fires no booster.
    if (HitTest::IsOverUi(Input::PointerPosition())) return;
    const Piece* hit = PieceUnderPointer();
    // An armed booster takes the press before a chain can. A press that hits no piece goes on
    // below and leaves the booster armed.
    if (hit && activeBoosterAbility) {
        FireBoosterAt(*hit);
        return;
    }
    ResetIdleVoiceTimer();
    // A running booster takes no chain.
    if (!gate.CanStartChain()) return;
    if (hit && hit->type == ChessType::PAWN) {
        // Counted at the pick, so a chain that is later cancelled counts as an action too.
        ++actionCount;
        selection = {hit->id};
        if (ChainLinkController* link = ChainLink()) {
            link->currentChainColor = hit->color;
            link->IncreaseChain(1);
        }
        gate.isDragging = true;
        chessController->Pulse(hit->id, 1);
        Splash(chessController->WorldCentre(hit->Row, hit->Col), hit->color);
        SoundManager::PlayOneShot("sfx_balltouchsingle");
        if (ingameView) ingameView->SetChain(1, hit->color);
    }
}

void GameController::DragObject() {
    if (!gate.CanDrag() || selection.empty()) return;
    const Piece* hit = PieceUnderPointer();
    if (!hit) return;
    std::vector<const Piece*> chain;
    // The selection holds ids, and the pieces are looked up anew at every step, so no pointer into
    // the board is kept from one step to the next.
    for (int id : selection) chain.push_back(Pieces().Find(id));
    switch (StepChain(chain, *hit)) {
        case ChainStep::Extend:
            selection.push_back(hit->id);
            if (ChainLinkController* link = ChainLink()) link->IncreaseChain(1);
            chessController->Pulse(hit->id, selection.size());
            Splash(chessController->WorldCentre(hit->Row, hit->Col), hit->color);
            SoundManager::PlayOneShot("sfx_balltouchsingle");
            break;
        case ChainStep::BackTrack:
            // The dropped piece is put back before its id leaves the selection. Each fixed step
            // takes off at most one piece, so a fast way back along the chain is undone piece by
            // piece.
            chessController->StopAndResetChess(selection.back());
            selection.pop_back();
            if (ChainLinkController* link = ChainLink()) link->DecreaseChain(1);
            SoundManager::PlayOneShot("sfx_bubblecountgoal_single-03");
            break;
        case ChainStep::Ignore:
            return;
    }
    if (ingameView) {
        // The list was built before this step and serves only for the colour, taken from its first
        // piece. The length comes from the selection, which the step has just changed.
        ingameView->SetChain(static_cast<int>(selection.size()), chain.front()->color);
        ingameView->CheckKeyPreview(static_cast<int>(selection.size()));
    }
}

void GameController::UpdateChainLine() {
    // The pieces of the chain being drawn wear its colour's ring; a piece let go loses it.
    const std::vector<int> wanted = gate.isDragging ? selection : std::vector<int>{};
    // The ids ringed on the last frame are compared with those wanted now. From 4, 5, 6 to 4, 5
    // only 6 loses its ring; after a release nothing is wanted and all three lose theirs.
    for (int id : outlined) {
        if (std::find(wanted.begin(), wanted.end(), id) == wanted.end()) {
            chessController->SetSelectedOutline(id, false, Color(1, 1, 1, 1));
        }
    }
    if (!wanted.empty()) {
        const Piece* head = Pieces().Find(wanted.front());
        const ColorConfig* ring = head ? GameManager::Ins()->GetColorConfig(head->color) : nullptr;
        for (int id : wanted) chessController->SetSelectedOutline(id, true, ring ? ring->color : Color(1, 1, 1, 1));
    }
    outlined = wanted;
    if (!chainLineRenderer) return;
    if (!gate.isDragging || selection.empty()) {
        if (!chainLineRenderer->Points().empty()) chainLineRenderer->SetPoints({});
        return;
    }
    std::vector<Vec3> points;
    for (int id : selection) {
        // The points follow the nodes and not the cells, so the line stays on pieces that are
        // moving in their pulse. A piece without a node is left out of the line.
        if (const Ref<Node> node = chessController->NodeOf(id)) points.push_back(node->Position() + Vec3(0, 0, -0.2f));
    }
    chainLineRenderer->SetPoints(std::move(points));
    const Piece* first = Pieces().Find(selection.front());
    const ColorConfig* config = first ? GameManager::Ins()->GetColorConfig(first->color) : nullptr;
    const Color tint = config ? config->color : Color(1, 1, 1, 1);
    chainLineRenderer->SetColors(tint, config ? tint.WithAlpha(0.7f) : tint);
}

void GameController::DropObject() {
    gate.isDragging = false;
    if (ChainLinkController* link = ChainLink()) link->ResetChainAnim();
    if (chainLineRenderer) chainLineRenderer->SetPoints({});
    if (selection.empty()) return;
    const int comboCount = ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->comboSoundCount : 6;
    const std::vector<int> chain = selection;
    // LinkNodes may change the count of moves, so the old value is kept to show the animated
    // change only when there was one.
    const int turnsBefore = turnRemaining;
    const LinkResult link = LinkNodes(chain.size(), turnRemaining, comboCount);
    if (!link.linked) {
        // A chain that LinkNodes refuses matches nothing: its pieces are put back and the
        // selection is emptied.
        CancelDrag();
        return;
    }
    if (link.combo) SoundManager::PlayCombo();
    if (link.lowMoveWarning) SoundManager::PlayLowMoveWarning();
    if (ingameView && turnsBefore != turnRemaining) ingameView->SetMoveAmountText(turnRemaining, true);
    // Two keys for a long chain; the last to land may fill the bar and open the bonus case.
    if (ingameView) ingameView->TryAwardKey(static_cast<int>(chain.size()));
    // The empty function means even spacing by popInterval, and a player's chain has no extra
    // booster delay. DoChainMatch keeps what it needs, so the selection can be emptied right
    // after.
    DoChainMatch(chain, {}, {}, 0);
    selection.clear();
    if (ingameView) {
        ingameView->SetChain(0, ChessColorEnum::NONE);
        ingameView->CancelKeyPreview();
    }
}

void GameController::CancelDrag() {
    // The pieces are reset while the selection still names them; only then is it emptied.
    for (int id : selection) chessController->StopAndResetChess(id);
    selection.clear();
    gate.isDoingChessAnimation = false;
    if (chainLineRenderer) chainLineRenderer->SetPoints({});
    if (ingameView) {
        ingameView->SetChain(0, ChessColorEnum::NONE);
        ingameView->CancelKeyPreview();
    }
}

void GameController::DoChainMatch(const std::vector<int>& ids, const std::function<float(size_t)>& customPopTime,
                                  std::function<void()> onComplete, float boosterDelay) {
    gate.isDoingChessAnimation = true;
    const SpriteId moneyIcon = GameManager::Ins()->MoneyIcon();
    std::vector<int> before;
    // The counts are taken before UpdateGoalCount changes them. SendsToken compares the old count
    // with the updated goal to decide which of the pieces still send a token.
    for (const GameGoal& goal : gameGoals) before.push_back(goal.countRemaining);
    std::vector<Piece> popped;
    for (int id : ids) {
        // The pieces are copied because the callbacks below run later, when the board may have let
        // them go. An id no longer on the board is skipped, so pop times go by the place among the
        // pieces found and not by the place in ids.
        if (const Piece* piece = Pieces().Find(id)) popped.push_back(*piece);
    }
    // The goals are counted now, before the first pop is seen. The tokens that fly later are for
    // show and must not count the pieces again.
    UpdateGoalCount(gameGoals, popped, moneyIcon);
    std::vector<float> custom;
    if (customPopTime) {
        // Each time is asked for once, so the pops, the tokens and the plan below all work with
        // the same numbers.
        for (size_t i = 0; i < popped.size(); ++i) custom.push_back(customPopTime(i));
    }
    float latestArrival = -1;
    const int gen = generation;
    float lastSound = -1;
    for (size_t i = 0; i < popped.size(); ++i) {
        const Piece piece = popped[i];
        const float at = customPopTime ? custom[i] : popInterval * static_cast<float>(i);
        // Pieces that pop at the same moment share one sound: times of 0, 0 and 0.05 s sound for
        // the first and the third. Starting from -1 lets the first pop sound.
        const bool sound = std::abs(at - lastSound) > 0.001f;
        if (sound) lastSound = at;
        Tween::Delay(this, at, [this, gen, piece, i, sound] {
            if (gen != generation) return;
            if (sound) SoundManager::PlayOneShot(LinkSoundName(i));
            if (chessController->HitIce(piece.Row, piece.Col))
                OnIceBroken(chessController->WorldCentre(piece.Row, piece.Col));
            chessController->PopChess(piece.id, popScaleDuration);
            Splash(chessController->WorldCentre(piece.Row, piece.Col), piece.color);
        });
        for (size_t g = 0; g < gameGoals.size(); ++g) {
            // Each goal is asked in turn, because one piece may send a token to more than one of
            // them.
            if (!SendsToken(gameGoals[g], before[g], piece)) continue;
            // The token leaves when the piece has finished popping, then hops and flies. With a
            // pop at 0.2 s, 0.1 s of scaling, a hop of 0.3 s and a flight of 0.4 s it would arrive
            // at 1.0 s.
            const float arrive = at + popScaleDuration + starJumpDuration + starFlyDuration;
            latestArrival = std::max(latestArrival, arrive);
            Tween::Delay(this, at + popScaleDuration, [this, gen, piece] {
                if (gen != generation || !ingameView) return;
                ingameView->FlyToken(chessController->WorldCentre(piece.Row, piece.Col), piece.type, piece.color,
                                     piece.sprite, piece.type == ChessType::BRIEFCASE ? piece.moneyValue : 1);
            });
        }
    }
    if (latestArrival >= 0) TokenLandsIn(latestArrival);
    // The plan gives the time of the board update and the time of the end. A latest arrival of -1
    // tells it that no token flies.
    const PopTimeline plan =
        PlanPops(popped.size(), popInterval, custom, delayBeforeBoardUpdating, boosterDelay, latestArrival);
    Tween::Delay(this, plan.boardUpdate, [this, gen, ids] {
        if (gen == generation) ExecuteBoardUpdate(ids);
    });
    // A reset before this moment drops onComplete uncalled, so work that must survive a reset
    // can't rely on it.
    Tween::Delay(this, plan.end, [this, gen, onComplete = std::move(onComplete)] {
        if (gen != generation) return;
        gate.isDoingChessAnimation = false;
        selection.clear();
        if (onComplete) onComplete();
    });
}

void GameController::ExecuteBoardUpdate(const std::vector<int>& ids) {
    // The board changes at once and returns the falls. The nodes are then brought in line with it,
    // and only after that are the falls animated, since a refill needs its node before it can
    // drop.
    const std::vector<Fall> falls = Pieces().UpdateBoard(ids, WaveGoals(), objectSpawnRemaining, random);
    chessController->Sync(false);
    chessController->AnimateFalls(falls, ChessController::FallStyle::AfterChain);
    SoundManager::PlayOneShot("sfx_ball_fill_casual");
    // The board is busy from here until its last refill has landed.
    gate.updatingBoard = true;
    settling = true;
    // Stays set through any collection that follows, so a move is judged once, after its last
    // refill.
    settleEvaluates = true;
}

// One step of the settle, each time the falls have landed: the bottom row's objects and briefcases leave and count,
// the gaps refill, and once nothing more leaves the board is made solvable and the move judged.
void GameController::SettleStep() {
    const std::vector<int> items = Pieces().BottomRowItems();
    if (!items.empty()) {
        gate.collecting = true;
        // Turned off while the cases stand open, as OnUpdate would otherwise run this step again
        // on the next frame and collect the same pieces twice. The last of the tweens below turns
        // it on again. The collecting flag stays up meanwhile, as the board is not yet at rest.
        settling = false;
        const GameManager* manager = GameManager::Ins();
        std::vector<Piece> collected;
        for (int id : items) collected.push_back(*Pieces().Find(id));
        // The cases open where they stand, each in a burst of its colour; after a moment each flies its money
        // tier's icons into its goal slot and counts once its last icon is in. The cases close after the last
        // flight, and half a second later they leave and the gaps refill.
        for (const Piece& piece : collected) {
            chessController->SetCaseState(piece.id, true);
            const ColorConfig* config = manager ? manager->GetColorConfig(piece.color) : nullptr;
            VFXController::PlayWorldVFX_CustomChildrenColors(objectPool.Get(), "money_burst",
                                                             chessController->WorldCentre(piece.Row, piece.Col), 3,
                                                             Vec3(0), config ? config->color : Color(1, 1, 1, 1));
            if (ingameView && piece.type == ChessType::BRIEFCASE) ingameView->OpenCase(piece.id);
        }
        SoundManager::PlayOneShot("sfx_case_open");
        // The longest flight decides when the cases close; a piece without a goal slot is not
        // waited for. With 1.2 s as the longest, the cases close at 0.75 + 1.2 = 1.95 s and leave
        // at 2.45 s. If nothing flies, they close after the opening wait alone.
        float flights = 0;
        for (const Piece& piece : collected) {
            const MoneyFlyTier tier = manager ? manager->GetMoneyTier(piece.moneyValue) : MoneyFlyTier{};
            if (ingameView && ingameView->GetGoalTransform(piece.type, CollectedIcon(piece), piece.color)) {
                flights = std::max(flights, IngameView::CollectedFlightSeconds(tier));
            }
        }
        const int gen = generation;
        Tween::Delay(this, CaseOpenWait, [this, gen, collected] {
            if (gen != generation) return;
            for (const Piece& piece : collected) FlyCollected(piece);
        });
        Tween::Delay(this, CaseOpenWait + flights, [this, gen, items] {
            if (gen != generation) return;
            // The cases close, and go once the wait is over.
            for (int id : items) chessController->SetCaseState(id, false);
            Tween::Delay(this, CaseCloseWait, [this, gen, items] {
                if (gen != generation) return;
                // The pieces leave the board only now, so they hold their cells while they open,
                // pay and close. The refill may bring new items down to the bottom row, and the
                // next settle step collects those in the same way.
                Pieces().Remove(items);
                const std::vector<Fall> falls = Pieces().RefillBoard(WaveGoals(), objectSpawnRemaining, random);
                chessController->Sync(false);
                chessController->AnimateFalls(falls, ChessController::FallStyle::AfterCollection);
                SoundManager::PlayOneShot("sfx_ball_fill_casual");
                settling = true;
            });
        });
        return;
    }
    settling = false;
    gate.collecting = false;
    // The board is made solvable before the verdict, so that if play goes on the player has a
    // chain to make.
    if (!Pieces().CanSolveBoard()) {
        Pieces().DoShuffleBalls(random);
        chessController->Sync(true);
    }
    if (std::exchange(settleEvaluates, false)) EvaluateGameState();
}

void GameController::OnIceBroken(Vec3 position) {
    const std::optional<size_t> goal = IceBroken(gameGoals);
    // When no goal takes the ice, no token flies and the level's end has nothing more to wait for.
    if (goal && ingameView) {
        // Broken ice's token waits at the top of its hop before it flies.
        TokenLandsIn(starJumpDuration + delayBeforeFly + starFlyDuration);
        ingameView->FlyToken(position, ChessType::ICE, ChessColorEnum::NONE, gameGoals[*goal].objectSprite, 1);
    }
}

void GameController::Splash(Vec3 world, ChessColorEnum color) {
    VFXController::PlayWorldVFX(objectPool.Get(), BurstEffectName(color), world + Vec3(0, 0, -0.3f), 0.25f, Vec3(0));
}

void GameController::OnDrawMatchComplete(ChessColorEnum color, Vec3 a, Vec3 b, bool first) {
    Splash(a, color);
    Splash(b, color);
    // A join that isn't the pair's first still splashes and is judged, but it adds nothing to a
    // goal.
    if (first && DrawMatch(gameGoals, color, ChessType::PAWN) && ingameView) {
        if (const Ref<Node> slot = ingameView->GetGoalTransform(ChessType::PAWN, {}, color)) {
            IngameView::PunchGoalSlot(slot, 1.2f);
            SoundManager::PlayOneShot("sfx_completegoal_single_2");
        }
    }
    RefreshView();
    // Judged at once, since a draw board has no falls to wait for.
    EvaluateGameState();
}

SpriteId GameController::CollectedIcon(const Piece& piece) const {
    return piece.type == ChessType::BRIEFCASE ? GameManager::Ins()->MoneyIcon() : piece.sprite;
}

void GameController::FlyCollected(const Piece& piece) {
    // A collected piece counts only when the last of its icons lands, while a chain's pieces count
    // as the chain is let go. The goal's count and its slot are brought up to date together here.
    const auto count = [this, piece] {
        UpdateGoalCount(gameGoals, {piece}, GameManager::Ins()->MoneyIcon());
        if (UpdateUISlot(gameGoals, piece.color, piece.type, CollectedIcon(piece),
                         piece.type == ChessType::BRIEFCASE ? piece.moneyValue : 1)) {
            SoundManager::PlayCorrect();
        }
        if (ingameView) ingameView->UpdateGoalUI(gameGoals);
    };
    // Without a view nothing can fly, so the piece counts at once.
    if (!ingameView) return count();
    const GameManager* manager = GameManager::Ins();
    const MoneyFlyTier tier = manager->GetMoneyTier(piece.moneyValue);
    const ColorConfig* config = manager->GetColorConfig(piece.color);
    const int gen = generation;
    // Without a slot that collects it, the piece leaves without counting.
    ingameView->FlyCollected(chessController->WorldCentre(piece.Row, piece.Col), piece.type, piece.color,
                             CollectedIcon(piece), config ? config->color : Color(1, 1, 1, 1), tier,
                             [this, gen, count](const Ref<Node>& slot, bool last) {
                                 if (gen != generation) return;
                                 // Each icon that lands punches the slot and sounds, but only the
                                 // last one counts, so a case with five icons is still counted
                                 // once.
                                 UpdateUISlotVisualsOnly(slot);
                                 if (last) count();
                             });
}

void GameController::UpdateUISlotVisualsOnly(const Ref<Node>& goalTarget) {
    IngameView::PunchGoalSlot(goalTarget, 1.1f);
    SoundManager::PlayOneShot(GoalSoundName(Random::Effects().Range(1, 4)));
}

void GameController::EvaluateGameState() {
    if (!data || levelOver) return;
    // The bonus belongs to the wave just played, so it is read before the wave counter can move
    // on.
    const int bonus = data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)].waveCompleteBonusMoves;
    switch (ZMR::EvaluateGameState(gameGoals, currentWave, WaveCount(), turnRemaining)) {
        case Outcome::WaveDone:
            WaveEnd(bonus);
            break;
        case Outcome::Won:
            if (ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get()) {
                // The level won and what it spent are one save: a kill can't give back a won level's booster.
                const zelto::LocalData::Together together({ZMR_UserSaveData::Ins(), BoosterSaveData::Ins()});
                save->Level += 1;
                // The stored config was for the level just won; the next one must not be chosen
                // from it.
                save->SetCurLevelConfig(nullptr);
                if (const Ref<BoosterSaveData> stock = BoosterSaveData::Ins()) stock->KeepSpent();
            }
            // The level's end waits its 1.5 s, and at least until the goal tokens of the last chain have landed.
            LevelEnd(true, std::max(LevelEndDelay, TokensStillFlying()));
            break;
        case Outcome::Lost:
            LevelEnd(false);
            break;
        case Outcome::Playing:
            break;
    }
}

void GameController::WaveEnd(int bonus) {
    // Play stops at once, while the popup waits for two things in turn: first the goal tokens,
    // then the money still flying. The generation of this moment goes along to the popup, so its
    // callback can't start a wave on a later deal.
    gate.IsIngame = false;
    const int gen = generation;
    // The goal tokens land before the popup.
    Tween::Delay(this, TokensStillFlying(), [this, gen, bonus] {
        if (gen == generation) AfterMoneySettles([this, gen, bonus] { ShowWavePopup(gen, bonus); });
    });
}

void GameController::ShowWavePopup(int gen, int bonus) {
    Popups::HideAll();
    zelto::ads::Ads::ShowInterstitial("segment_complete", {}, "zanto_rik_segment_complete");
    Audio::Play("Sounds", "Congratulation");
    LevelWaveWinPopup::Show(money, bonus, [this, gen] {
        if (gen != generation) return;
        // Runs when the popup calls back. The counter already stands at the new wave by then, so
        // wave 2 reads index 1. Its goals are in place before StartWave, whose reveal looks at
        // them.
        UpdateGameGoalWave(data->levelGoalWaveConfigs[static_cast<size_t>(currentWave - 1)]);
        RefreshView();
        StartWave();
    });
}

float GameController::TokensStillFlying() const {
    return std::max(0.0f, tokensLandAt - Time::Now());
}

void GameController::TokenLandsIn(float seconds) {
    // Keeps the latest landing time, so a short flight never cuts a longer one off. A token due in
    // 1.5 s at time 10 sets 11.5; another due at 11 changes nothing, and at 10.5 the wait left is
    // 1.0 s.
    tokensLandAt = std::max(tokensLandAt, Time::Now() + seconds);
}

void GameController::AfterMoneySettles(std::function<void()> then) {
    // Asks again every 0.1 s until the money has landed. With nothing in flight the follow-up runs
    // at once, inside this call, so a caller can't count on a delay. A reset ends the asking, and
    // the follow-up is then never called.
    if (!ingameView || !ingameView->IsMoneyFlying()) {
        then();
        return;
    }
    const int gen = generation;
    Tween::Delay(this, 0.1f, [this, gen, then = std::move(then)]() mutable {
        if (gen == generation) AfterMoneySettles(std::move(then));
    });
}

void GameController::HandleEndLevel() {
    gate.IsIngame = false;
    // Opens the way for the next PrepareGame, which does nothing while the flag is set. The
    // generation is left alone, so tweens already scheduled for this level still run.
    isPrepared = false;
    if (const Ref<BoosterSaveData> stock = BoosterSaveData::Ins()) stock->KeepSpent();
    StopIdleVoiceTimer();
    if (Hooks().IsHintShowing()) Hooks().StopHint();
    Popups::HideAll();
}

void GameController::LevelEnd(bool isWin, float delay) {
    // Set before the delay starts, so that no press on the board and no second verdict can end the
    // level again while its end is pending.
    levelOver = true;
    HandleEndLevel();
    const int gen = generation;
    Tween::Delay(this, delay, [this, gen, isWin] {
        if (gen != generation) return;
        AfterMoneySettles([this, isWin] {
            // The reward is recorded first, because the win popup reads its amount from the list
            // of rewards.
            AddWaveReward(money);
            ShowLevelEndPopup(isWin);
        });
    });
}

void GameController::ShowLevelEndPopup(bool isWin) {
    LevelEndReport report;
    report.attempt = Hooks().GetMilestoneEntryCount();
    report.boosterUse = boosterUse;
    report.actionCount = actionCount;
    report.continueNum = continueNum;
    report.won = isWin;
    if (timer) {
        // The count is closed before the time is read for the report. A revive starts it again
        // through ContinueCount.
        timer->EndCount();
        report.playSeconds = static_cast<int>(timer->PlayTime());
    }
    const Ref<TrackingData> tracking = TrackingData::Ins();
    if (isWin) {
        if (tracking) tracking->UserTrackingWin(levelNumber, actionCount);
        Hooks().SendEndMilestone(report);
        if (const Ref<UserSaveData> user = UserSaveData::Ins()) {
            // The count goes out as it stands before this win is added to it.
            TrackingHandler::SendLevelAchieved(user->gameCount);
            user->IncrementGameCount();
        }
        Feature::DailyQuest::DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::ZMR, Hooks().SelectedMode());
        const int prizes = Hooks().PrizeCount();
        // The rung just won isn't among the claimed ones yet, hence the 1 taken off: with 5
        // prizes, 4 claimed make this win the one that completes the streak.
        const bool fullStreak = Hooks().ClaimedCount() >= prizes - 1;
        if (fullStreak)
            Feature::DailyQuest::DailyQuestService::RecordFullStreak(GameModeEnum::ZMR, Hooks().SelectedMode());
        // The streak is compared with the number of prizes first, so it is used as an index only
        // below that number.
        const bool checkpoint = Hooks().CurrentStreak() < prizes && Hooks().PrizeHighlighted(Hooks().CurrentStreak());
        SoundManager::PlayWinGame(checkpoint, fullStreak);
        // The rung parked in play stays in view: it flies on into the win popup.
        const Ref<Node> rung = ingameView ? ingameView->LiftMoneyTier(Ref<Node>(&Popups::PopupCanvas())) : nullptr;
        const Ref<LevelWinPopup> popup = LevelWinPopup::Show(waveRewards.empty() ? 0 : waveRewards.front());
        if (popup) {
            // Above the popup while it flies in; without a rung the popup still brings its Continue in.
            if (rung) rung->SetAsLastSibling();
            popup->ReceiveTierFromIngame(rung, 0.75f);
        } else if (rung) {
            // The rung was lifted out of the view for the popup. If no popup comes up to receive
            // it, it has to be removed here or it would stay on the popup canvas.
            rung->Destroy();
        }
        return;
    }
    report.reason = "out_of_moves";
    if (tracking) tracking->UserTrackingFail(levelNumber, actionCount);
    Hooks().SendEndMilestone(report);
    SoundManager::PlayLoseGame();
    // The first callback continues the same board with more moves. The second gives the level up:
    // the ladder may take over, and only if it declines is the lose popup shown here.
    LevelFailedPopup::Show(
        [this] {
            SoundManager::PlayAdsAppear();
            Popups::HideAll();
            ReviveLevel();
        },
        [] {
            Popups::HideAll();
            if (!Hooks().ShowLadderFromLose()) LevelLosePopup::Show();
        });
}

void GameController::ReviveLevel() {
    if (timer) timer->ContinueCount();
    ++continueNum;
    if (const Ref<TrackingData> tracking = TrackingData::Ins()) tracking->UserTrackingRevive(levelNumber);
    Hooks().SendContinueMilestone(Hooks().GetMilestoneEntryCount(), continueNum);
    // LevelEnd closed play with this flag and the gate, so both are opened again by hand. There is
    // no reset: the board, the goals and the wave go on as they were.
    levelOver = false;
    // Without a config the revive gives 5 moves. AddTurn counts up from zero at the least, so a
    // level lost at 0 goes on with 5.
    AddTurn(ZMRGameConfig::Ins() ? ZMRGameConfig::Ins()->extraMoveAmount : 5);
    gate.IsIngame = true;
}

void GameController::OnBoosterBtnClick(BoostType type) {
    ResetIdleVoiceTimer();
    // With a booster armed, a press on its own button puts it away, and a press on another swaps
    // to that one. The stock is checked before the swap, so a press on an empty booster leaves the
    // armed one in place.
    if (activeBoosterAbility) {
        if (activeBoosterAbility->Type() == type) {
            CancelActiveBooster();
            return;
        }
        if (!Hooks().HasBooster(type)) return;
        CancelActiveBooster();
    } else if (!CanUseBooster() || !Hooks().HasBooster(type)) {
        return;
    }
    Hooks().StopReplayTimer();
    ActivateBooster(Hooks().CreateAbilityForType(type));
}

void GameController::ActivateBooster(std::unique_ptr<IBoosterAbility> ability) {
    if (!ability) return;
    const BoostType type = ability->Type();
    // Raised before the effect runs, because an untargeted booster may finish inside Execute, and
    // FinishBooster has to find the flag set so that it can clear it.
    gate.IsUsingBooster = true;
    if (ability->RequiresTarget()) {
        // Arming spends nothing. The stock goes down in FireBoosterAt when a piece is hit, so a
        // booster can be put away at no cost before that.
        activeBoosterAbility = std::move(ability);
        gate.boosterArmed = true;
    } else {
        // The controller takes ownership before Execute, since the effect may go on long after
        // that call returns.
        runningBooster = std::move(ability);
        runningBooster->Execute(*this, nullptr);
    }
    SoundManager::PlayUseBooster(type);
    Hooks().SetActiveBooster(type);
}

bool GameController::FireBoosterAt(const Piece& target) {
    if (!activeBoosterAbility) return false;
    const BoostType type = activeBoosterAbility->Type();
    // If the stock refuses, the booster stays armed, and nothing is counted or reported.
    if (!Hooks().UseBooster(type)) return false;
    ++boosterUse;
    Hooks().SendUseBooster(type);
    gate.boosterArmed = false;
    // The piece may go during the effect: the booster works on a copy.
    const Piece hit = target;
    runningBooster = std::move(activeBoosterAbility);
    IBoosterAbility& booster = *runningBooster;
    booster.Execute(*this, &hit);
    // Execute may have ended the booster already, and FinishBooster then moves it out of the
    // member. The comparison notices this, so no preview is drawn for an effect that is over.
    if (runningBooster.get() == &booster) booster.ShowPreview(*this, &hit);
    // The bar's entry stays lit until the booster's effect has ended.
    return true;
}

void GameController::CancelActiveBooster() {
    if (!activeBoosterAbility) return;
    activeBoosterAbility->HidePreview(*this);
    activeBoosterAbility.reset();
    gate.IsUsingBooster = false;
    gate.boosterArmed = false;
    Hooks().SetActiveBooster(std::nullopt);
}

void GameController::FinishBooster() {
    gate.IsUsingBooster = false;
    gate.boosterArmed = false;
    Hooks().SetActiveBooster(std::nullopt);
    // The booster object may be the caller: it goes at the end of the frame's tweens, not under its own feet.
    if (runningBooster) {
        // The empty callback has one task: it holds the booster until its tween is done. A shared
        // pointer lets that callback be copied, which a captured unique pointer would not.
        std::shared_ptr<IBoosterAbility> done(std::move(runningBooster));
        Tween::Delay(this, 0, [done] {});
    }
}

void GameController::DoBoosterMatch(const std::vector<int>& targets, const std::function<float(size_t)>& customPopTime,
                                    std::function<void()> onComplete, float delayBooster) {
    // An empty list returns without calling onComplete, so a caller whose search may find nothing
    // has to finish by itself, as FinishBlast does.
    if (targets.empty()) return;
    DoChainMatch(targets, customPopTime, std::move(onComplete), delayBooster);
}

ChessColorEnum GameController::DetermineGoalColor() {
    // The colour of a goal still open; an object's, an ice's or the money's goal has none, and would turn the pawns
    // into blank pieces that no goal takes.
    std::vector<ChessColorEnum> open;
    for (const GameGoal& goal : gameGoals) {
        if (goal.countRemaining >= 1 && goal.chessColor != ChessColorEnum::RAINBOW &&
            goal.chessColor != ChessColorEnum::NONE) {
            open.push_back(goal.chessColor);
        }
    }
    // A colour that two open goals ask for is in the list twice and so twice as likely to be
    // drawn.
    if (!open.empty()) return open[random.Index(open.size())];
    std::vector<ChessColorEnum> colours;
    for (ChessColorEnum colour : Pieces().Colors()) {
        if (colour != ChessColorEnum::NONE && colour != ChessColorEnum::RAINBOW &&
            std::find(colours.begin(), colours.end(), colour) == colours.end()) {
            colours.push_back(colour);
        }
    }
    // With no coloured goal open, the colours on the board are drawn from. Each is listed once, so
    // a colour with twenty pawns is no likelier than one with two. Without any colour the result
    // is NONE.
    return colours.empty() ? ChessColorEnum::NONE : colours[random.Index(colours.size())];
}

void GameController::ActivateShuffleBooster(std::function<void()> onComplete) {
    if (gate.isColumnSpinning) return;
    blastDone = std::move(onComplete);
    // Stored before the roll starts, because OnUpdate reads it when the roll stops to know that a
    // blast and not an opening has ended.
    blastColour = DetermineGoalColor();
    SoundManager::PlayLoopingSource();
    chessController->TriggerRoulette(gate, blastColour);
    // A board without pieces has nothing to roll.
    if (gate.ReadyToStartPlay() && chessController->UpdateRoll(gate)) FinishBlast();
}

// The roll of the blast has stopped: its colour's pawns pop as one match.
void GameController::FinishBlast() {
    const ChessColorEnum colour = blastColour.value_or(ChessColorEnum::NONE);
    // Cleared at once, so that the next roll to stop is taken for an opening again.
    blastColour.reset();
    std::vector<int> targets;
    for (const Piece& piece : Pieces().Balls()) {
        if (piece.type == ChessType::PAWN && piece.color == colour) targets.push_back(piece.id);
    }
    // The callback is taken out of the member before anything else runs, so a blast started from
    // inside it can store its own.
    auto done = std::exchange(blastDone, nullptr);
    if (targets.empty()) {
        // Nothing to pop: the blast ends at once, silent, and spends nothing.
        SoundManager::StopLoopingSource();
        gate.BlastFoundNoTarget();
        FinishBooster();
        if (done) done();
        return;
    }
    // The columns have stopped, but the lock is put back by hand to keep the board shut while the
    // pawns pop. The completion below sets spinLockHold, and OnUpdate releases the lock after
    // that.
    gate.isColumnSpinning = true;
    // The pawns pop 0.05 s apart, so the last of ten goes at 0.45 s. The stock is spent in the
    // completion and not at the press, so a blast that finds nothing, or is cut off by a reset,
    // costs none.
    DoBoosterMatch(
        targets, [](size_t i) { return 0.05f * static_cast<float>(i); },
        // The roll's sound runs on through the pops.
        [this, done = std::move(done)] {
            Hooks().UseBooster(BoostType::COLOR_BLAST);
            SoundManager::StopLoopingSource();
            spinLockHold = 0.1f;
            FinishBooster();
            if (done) done();
        },
        0.75f);
}

void GameController::OpenBonusBriefcase() {
    const GameManager* manager = GameManager::Ins();
    const std::vector<float>& values = manager ? manager->caseValueArray : std::vector<float>{};
    // Without a manager or with an empty list the case is worth 0. It still opens and sounds.
    const float value = values.empty() ? 0 : values[random.Index(values.size())];
    SoundManager::PlayOneShot("sfx_bonusvaliappear");
    ShowRandomCongratText();
    if (ingameView) {
        // A reset while the case counts out keeps its money out of the next board.
        const int gen = generation;
        // The view pays the value out in shares, each added as it comes, so the total on screen
        // grows step by step.
        ingameView->OpenCase(value, [this, gen](float share) {
            if (gen == generation) AddMoney(share);
        });
    } else {
        AddMoney(value);
    }
}

void GameController::TriggerGoalMoneyAnimation(Vec3 startPos, int amount, const Ref<Node>& parentContainer,
                                               float targetScale, float moneyValue, std::function<void()> onComplete,
                                               std::function<void(float)> onStarHit) {
    // Without a view nothing flies, and neither of the two callbacks is called.
    if (!ingameView) return;
    ingameView->FlyMoneyIcons(startPos, amount, parentContainer, targetScale, moneyValue, true, std::move(onComplete),
                              std::move(onStarHit));
}

SpriteId GameController::ResolveSprite(ChessType type, const std::string& spriteName) const {
    // A pawn gives an empty sprite, and a briefcase the money icon of the entry for NONE. Other
    // pieces are looked up by name in the goals of every wave, so an object that only a later wave
    // asks for is found too. An unknown name gives an empty sprite.
    if (type == ChessType::PAWN) return {};
    if (type == ChessType::BRIEFCASE) {
        const GameManager* manager = GameManager::Ins();
        const ColorConfig* none = manager ? manager->GetColorConfig(ChessColorEnum::NONE) : nullptr;
        return none ? none->moneyIcon : SpriteId{};
    }
    if (!data) return {};
    for (const LevelGoalWaveConfig& wave : data->levelGoalWaveConfigs) {
        for (const LevelGoalConfig& goal : wave.levelGoalConfigs) {
            if (!goal.objectSprite.empty() && goal.objectSprite == spriteName) return goal.objectSprite;
        }
    }
    return {};
}

void GameController::ShowRandomCongratText() {
    const GameManager* manager = GameManager::Ins();
    if (!manager || manager->congratTextInfos.empty()) return;
    ShowCongratText(manager->congratTextInfos[random.Index(manager->congratTextInfos.size())].congratTextType, 2);
}

void GameController::ShowCongratText(CongratTextType congratTextType, float duration) {
    const Ref<SkeletonAnimation> graphic = ingameView ? ingameView->CongratGraphic() : nullptr;
    // A banner still on screen keeps its text and the new one is dropped; otherwise the first
    // banner's timer would hide the second too early.
    if (!graphic || graphic->GetNode().IsActiveSelf()) return;
    const Ref<Node> banner(&graphic->GetNode());
    banner->SetActive(true);
    if (const Ref<AnimCongratulationsText> text = ingameView->CongratText()) text->SetupCongratText(congratTextType);
    // This tween belongs to the banner and checks no generation, so the banner is put away after a
    // reset as well.
    Tween::Delay(banner, duration, [banner] { banner->SetActive(false); }).Unscaled();
}

} // namespace ZMR
