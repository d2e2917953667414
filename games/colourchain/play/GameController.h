// The colour chain's game controller: it prepares a level on the chain board or the draw board, takes the player's
// chains and boosters, resolves them against the wave's goals, and decides after every move whether the wave is done,
// the level won or lost, with the wave and level popups and the revive. The first controller made is `Ins` while it
// lives. The challenge around it (ladder, booster stock, hint) answers through `Hooks()`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/shell/tracking/PlayTimeTracking.h"
#include "engine/render/Line.h"
#include "engine/scene/Component.h"
#include "framework/core/observers/IObserver.h"
#include "games/colourchain/board/ChessController.h"
#include "games/colourchain/draw/DrawBoardController.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/play/ChallengeHooks.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/play/PlayGate.h"

namespace ZMR {

class ObjectPool;

class IngameView;
class ChainLinkController;
class ControllerLinks;

// Observable: the mode's broker tells its listeners of news with the controller.
class GameController : public Component, public zelto::IObservable {
public:
    static GameController* Ins();
    void Describe(Fields& f) override;

    // Prepares and starts level number `level` (1-based); nothing while a level is prepared.
    void PrepareGame(int level);
    // Clears the level: the board, the chain, every timeline and routine that would run on into the next board.
    void ResetGame();
    // The board's reveal has ended: play starts.
    void OnEntryAnimationComplete();
    // The end of every reveal of the board: a board with no chain to make is shuffled, then play starts.
    void OnIntroSequenceComplete();
    // The goals of a wave, one per goal of its configuration, in order.
    void UpdateGameGoalWave(const LevelGoalWaveConfig& waveConfig);
    // The ice of a cell at `position` has broken: the first open ice goal loses one and its token flies.
    void OnIceBroken(Vec3 position);
    // After every settled move and joined pair: the wave done, the level won or lost, or play goes on.
    void EvaluateGameState();
    void AddTurn(int turn);
    void SetTurn(int turn);
    void AddWaveReward(float reward) { waveRewards.push_back(reward); }
    void ClearWaveRewards() { waveRewards.clear(); }
    // A lost level goes on with the configured extra moves on the same board.
    void ReviveLevel();
    // Leaves play: no input, popups hidden.
    void HandleEndLevel();

    // The idle voice: after `idleVoiceDelay` seconds of play without a pick the next pick or booster button first
    // hears the host's prompt.
    void StartIdleVoiceTimer();
    void StopIdleVoiceTimer();
    void ResetIdleVoiceTimer();
    bool IdleVoiceDue() const { return idleDue; }

    // The settings button of the level's screen: the settings popup, whose give-up ends the level and walks the
    // ladder down (or shows the lose popup without one).
    void OnSettingBtnClick();
    // The ladder's Play: the saved level is prepared.
    void OnEnterGameplay();

    // The boosters.
    void OnBoosterBtnClick(BoostType type);
    bool CanUseBooster() const { return gate.CanUseBooster(); }
    void ActivateBooster(std::unique_ptr<IBoosterAbility> ability);
    void CancelActiveBooster();
    // A tap on a piece while a booster is armed: one is spent and it fires there. False when none is armed or the
    // stock refuses, and the booster stays armed.
    bool FireBoosterAt(const Piece& target);
    // A booster's effect has ended.
    void FinishBooster();
    // Resolves a booster's hit pieces as a chain that takes no move; nothing for an empty list.
    void DoBoosterMatch(const std::vector<int>& targets, const std::function<float(size_t)>& customPopTime,
                        std::function<void()> onComplete = {}, float delayBooster = 0);
    // The colour blast: every column spins, each pawn turns to one goal colour as its column stops, and all pawns of
    // that colour pop as one booster match; one colour blast is spent when it ends. With no pawn of the colour the
    // blast ends at once and spends nothing. `onComplete` runs at its end either way.
    void ActivateShuffleBooster(std::function<void()> onComplete = {});
    // The blast's colour: an open goal's, else one of the board's colours.
    ChessColorEnum DetermineGoalColor();

    // The in-game view's full key bar.
    void OpenBonusBriefcase();
    // One icon of a collected piece lands on its goal slot: the slot swells and a goal sound plays, however soon after
    // the last.
    void UpdateUISlotVisualsOnly(const Ref<Node>& goalTarget);
    // A collected piece flies its money tier's icons to its goal slot, and counts when the last one is in.
    void FlyCollected(const Piece& piece);
    // The picture a collected piece's goal is found by: a briefcase's is the money icon.
    SpriteId CollectedIcon(const Piece& piece) const;
    // Money icons fly from `startPos` to the in-game view's money counter, `moneyValue` shared among them and added
    // to the level's money as each lands; a reset stops them.
    void TriggerGoalMoneyAnimation(Vec3 startPos, int amount, const Ref<Node>& parentContainer, float targetScale = 1,
                                   float moneyValue = -1, std::function<void()> onComplete = {},
                                   std::function<void(float)> onStarHit = {});
    // The sprite of a saved piece: none for a pawn, the money icon for a briefcase, else the first goal sprite of the
    // level's waves by that name (none when no goal has it).
    SpriteId ResolveSprite(ChessType type, const std::string& spriteName) const;
    // Runs `then` once no money is on its way to the counter (keys, the bonus case, briefcase money); a reset drops it.
    void AfterMoneySettles(std::function<void()> then);
    // Seconds until the last goal token on its way has landed in its slot; 0 when none flies.
    float TokensStillFlying() const;
    // The praise banner with a word drawn from the configured list, shown for 2 s.
    void ShowRandomCongratText();
    // Shows the banner with the type's word and voice, and hides it `duration` seconds later on the unscaled clock;
    // nothing while it already shows.
    void ShowCongratText(CongratTextType congratTextType, float duration = 1.5f);
    // Adds money that the view's fly animation landed.
    void AddMoney(float amount);
    void UpdateMoneyUI();
    // A goal token reached its slot: the slot shows its worth less (a briefcase's money, a piece otherwise).
    void OnGoalTokenArrived(ChessType type, ChessColorEnum color, const SpriteId& sprite, int worth);

    Board& Pieces() { return chessController->Pieces(); }
    ChessController& Chess() { return *chessController; }
    // The effects among the board's pieces.
    ObjectPool* WorldPool() const { return objectPool.Get(); }
    // The in-game view, for the boosters' drops and the bar; none on a bare board.
    IngameView* View() { return ingameView.Get(); }
    ChainLinkController* ChainLink() const;
    const PlayGate& Gate() const { return gate; }
    PlayGate& Gate() { return gate; }
    const std::vector<GameGoal>& Goals() const { return gameGoals; }
    int TurnRemaining() const { return turnRemaining; }
    int CurrentWave() const { return currentWave; }
    int WaveCount() const;
    int LevelNumber() const { return levelNumber; }
    float Money() const { return money; }
    bool IsPrepared() const { return isPrepared; }
    // The level has ended, won or lost, and takes no more moves until a revive or the next level.
    bool IsLevelOver() const { return levelOver; }
    const DrawBoardController& Draw() const { return *drawLineController; }
    const Ref<Ziriz2::PlayTimeTracking>& PlayTimer() const { return timer; }
    void SetPrepared(bool value) { isPrepared = value; }
    bool IsDrawLevel() const;
    const std::vector<float>& WaveRewards() const { return waveRewards; }
    const std::vector<int>& Selection() const { return selection; }
    int ActionCount() const { return actionCount; }
    int BoosterUse() const { return boosterUse; }
    int ContinueNum() const { return continueNum; }

    float popInterval = 0.15f;
    float popScaleDuration = 0.15f;
    static constexpr float LevelEndDelay = 1.5f;
    // Unscaled seconds from the level's start to the in-layout banner.
    static constexpr float ImmersiveBannerDelay = 3.5f;
    float starJumpDuration = 0.6f;
    // Broken ice's token hops this high, and waits this long after its hop before it flies.
    float starJumpYOffset = 120;
    float delayBeforeFly = 0.8f;
    float starFlyDuration = 1;
    float delayBeforeBoardUpdating = 0.2f;
    float shinyIntervalMin = 4;
    float shinyIntervalMax = 8;
    float idleVoiceDelay = 30;

private:
    friend class ControllerLinks;

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void PickObject();
    void DragObject();
    void DropObject();
    void CancelDrag();
    const Piece* PieceUnderPointer() const;
    void UpdateChainLine();
    void DoChainMatch(const std::vector<int>& ids, const std::function<float(size_t)>& customPopTime,
                      std::function<void()> onComplete, float boosterDelay);
    void ExecuteBoardUpdate(const std::vector<int>& ids);
    void SettleStep();
    void OnDrawMatchComplete(ChessColorEnum color, Vec3 a, Vec3 b, bool first);
    // The splash of a piece in its colour, from the world pool.
    void Splash(Vec3 world, ChessColorEnum color);
    void StartWave();
    void WaveEnd(int bonus);
    void ShowWavePopup(int gen, int bonus);
    // The end popups follow `delay` seconds after the level ends.
    void LevelEnd(bool isWin, float delay = LevelEndDelay);
    void ShowLevelEndPopup(bool isWin);
    void RefreshView();
    const std::vector<LevelGoalConfig>& WaveGoals() const;

    Ref<ChessController> chessController;
    Ref<DrawBoardController> drawLineController;
    Ref<IngameView> ingameView;
    // The effects placed among the board's pieces: each popped piece's splash.
    Ref<ObjectPool> objectPool;
    Ref<Node> DefaultNode;
    Ref<Node> DrawNode;
    Ref<Line> chainLineRenderer;
    Ref<Ziriz2::PlayTimeTracking> timer;
    // In the mode's scene: the board and its view show while the level's screen does, or a level is prepared.
    Ref<Node> playRoot;
    // Decorative lights, shown while a level is played, each swinging on its own.
    Ref<Node> lights;
    RandomStream lightRandom{13};
    void AnimateLights(bool active);
    Ref<Node> screen;

    std::shared_ptr<LevelData> data;
    int levelNumber = 1;
    int currentWave = 1;
    std::vector<GameGoal> gameGoals;
    SpawnBudget objectSpawnRemaining;
    int turnRemaining = -1;
    float gameTime = -1;
    float money = 0;
    std::vector<float> waveRewards;
    bool isPrepared = false;
    PlayGate gate;
    int actionCount = 0;
    int boosterUse = 0;
    int continueNum = 0;
    std::unique_ptr<IBoosterAbility> activeBoosterAbility;
    std::unique_ptr<IBoosterAbility> runningBooster;
    std::vector<int> selection;
    // The board settles after a move: falls land, the bottom row collects, refills land, then the game state.
    bool settling = false;
    bool settleEvaluates = false;
    // The level's start has gone to the analytics.
    bool startReported = true;
    bool levelOver = false;
    RandomStream random{1};
    // The pieces that wear the chain's ring.
    std::vector<int> outlined;
    // The idle shine's pauses, drawn apart from the board's stream so that the refills stay the same however long
    // the board is busy.
    RandomStream shineRandom{2};
    // A pause is drawn once the board is quiet and runs out whatever comes; a drag at its end skips that shine.
    bool shineCounting = false;
    float shineTimer = 0;
    float lastGoalSound = -1;
    // When, on the game's clock, the last goal token sent off lands.
    float tokensLandAt = 0;
    void TokenLandsIn(float seconds);
    // The level last dealt, and how many times it was dealt again since.
    int dealtLevel = 0;
    int dealsOfLevel = 0;
    bool idleRunning = false;
    // The delay is over: the flag waits for a board in play with nothing resolving and no popup.
    bool idleWaiting = false;
    bool idleDue = false;
    float idleElapsed = 0;
    std::optional<ChessColorEnum> blastColour;
    bool showcaseDone = false;
    std::function<void()> blastDone;
    // After a spent blast the columns stay locked until its refill has landed and this many seconds more; negative:
    // no lock held.
    float spinLockHold = -1;
    void FinishBlast();
    // Everything timed for one level; cancelled together by the reset.
    int generation = 0;
    std::unique_ptr<ControllerLinks> links;
};

} // namespace ZMR
