/*
 * Runs one block puzzle round from start to win, loss, stop or leave, and steers the board, the
 * shape offer, the saves and the popups around it. RestartGame resets the counters and raises
 * onStartGame; each placed shape lowers CurrentShapeCount, and a count below 1 asks for a new
 * offer. The endings clear IsInGame and let go of the held shape, then lead on through delayed
 * calls and, in some cases, an interstitial to a popup or the menu. Delayed lose tests read
 * IsInGame when they fire, so one left over from a finished round does nothing.
 */
#include "games/blockpuzzle/board/GameplayManager.h"

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakPopup.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "framework/ads/Ads.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/EffectManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/ladder/StreakManager.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/popups/PopupCollectMoney.h"
#include "games/blockpuzzle/popups/PopupEndGame.h"
#include "games/blockpuzzle/popups/PopupWatchAds.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"
#include "games/blockpuzzle/shapes/Shape.h"
#include "games/blockpuzzle/shapes/ShapeSpawner.h"
#include "games/blockpuzzle/tracking/TQTracking.h"

namespace tevrinquass {

REGISTER_CLASS(GameplayManager);

namespace {

const EffectConfig& Effects() {
    return *TevrinQuassConfig::Ins()->EffectConfig;
}

// Runs `next` after an interstitial when one may show, else at once.
void AfterInterstitial(bool show, const char* context, const char* placement, std::function<void()> next) {
    if (!show) return next();
    zelto::ads::Ads::ShowInterstitial(context, {App, [next](bool) { next(); }}, placement);
}

} // namespace

void GameplayManager::OnCreate() {
    instance = this;
    // One finger moves one shape.
    Input::SetMultiTouch(false);
    CurrentShapeCount = 0;
    PlayMode = PlayMode::Adventure;
    CanWatchAds = true;
    // These handlers are registered with `this`, so each one added here has its removal in
    // OnDestroy; a new handler needs both.
    GameEvents::onClickScreen.Add(this, &GameplayManager::OnClickScreen);
    GameEvents::onStartGame.Add(this, &GameplayManager::OnStartGame);
    GameEvents::onEndGame.Add(this, &GameplayManager::OnEndGame);
}

void GameplayManager::OnDestroy() {
    GameEvents::onClickScreen.Remove(this);
    GameEvents::onStartGame.Remove(this);
    GameEvents::onEndGame.Remove(this);
    // Cleared only while it still points here, so a manager that has already taken the place is
    // not lost. Ad callbacks test `instance` to learn whether a manager is left.
    if (instance.Get() == this) instance = nullptr;
}

float GameplayManager::CalculateOccupiedOfBoard() const {
    return BoardManager::Ins()->Matrix().Occupancy();
}

// The one-tile booster is not part of the offer, so placing it spends a booster and leaves the
// count alone. With an offer of three, the count goes 2, 1, 0 and the third placement asks for the
// next offer. The type test must come before DraggingShape is cleared.
void GameplayManager::OnPlaceShapeSuccess() {
    if (DraggingShape.As<ShapeBooster>()) {
        BoosterManager::Ins()->UseBooster(BoosterType::OneTile);
    } else {
        --CurrentShapeCount;
    }
    if (DraggingShape) DraggingShape->DestroyShape();
    DraggingShape = nullptr;
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->CheckReCreateShape();
    if (CurrentShapeCount < 1) OnNeedCreateShapesEvents();
    TQSaveData::Ins()->OnPlaceShape();
    // Opens the idle count in WaitRoutine, which stays shut from the start of a game until its
    // first placement.
    canNotifyWait = true;
}

// The fuller or emptier board decides the kind of offer, so this has to run once the board holds
// its latest tiles. It leaves CurrentShapeCount as it is and only raises the event with the chosen
// type.
void GameplayManager::OnNeedCreateShapesEvents() {
    const ShapeSpawnType type = Spawner::OfferTypeOf(
        CalculateOccupiedOfBoard(), *TevrinQuassConfig::Ins()->ShapeSpawnerConfig, Spawner::OfferRule::TurnFlow);
    GameEvents::onNeedCreateShapes(type);
}

// Removes a shape from the offer without a placement. The lose test waits until any refill has
// been asked for: a count going from 1 to 0 refills at 0.2 s and tests at 0.4 s, while 3 to 2
// tests after about 0.2 s. Testing earlier would judge the board against the old offer.
void GameplayManager::OnEraseShape() {
    --CurrentShapeCount;
    const bool refill = CurrentShapeCount < 1;
    Tween::Delay(this, refill ? 0.2f : 0, [this, refill] {
        if (refill) OnNeedCreateShapesEvents();
        Tween::Delay(this, 0.2f, [this] {
            if (IsInGame) BoardManager::Ins()->CheckLoseGame();
        });
    });
}

// The old loops are stopped before PlayTime is zeroed, so a single clock counts the new game. The
// clock starts here, while the idle loop starts in OnStartGame through the event raised at the
// end, after the state is reset.
void GameplayManager::RestartGame() {
    StopCounters();
    PlayTime = 0;
    countTimeRoutine = StartRoutine(this, CountTime());
    IsInGame = true;
    IsHardTurn = false;
    CurrentShapeCount = 0;
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->DisableWinEffect();
    // A shape held from the last game is emptied and goes home for the new offer; the one-tile piece is made again.
    if (DraggingShape) {
        // The cells are emptied before the shape returns, so it arrives home with nothing of the
        // last game in it.
        DraggingShape->DestroyShape();
        DraggingShape->BackToPos();
        if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->CheckReCreateShape();
    }
    DraggingShape = nullptr;
    GameEvents::onStartGame();
}

void GameplayManager::OnStartGame() {
    waitTime = 0;
    canNotifyWait = false;
    // Called directly, without raising the event, to stop an earlier idle loop and switch the
    // booster off before a new loop starts.
    OnEndGame();
    waitRoutine = StartRoutine(this, WaitRoutine());
}

// Stops the idle loop but not the play clock. An ending that must freeze PlayTime does so itself,
// through StopCounters or SendTracking.
void GameplayManager::OnEndGame() {
    waitRoutine.Stop();
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DisableBooster();
}

void GameplayManager::StopCounters() {
    countTimeRoutine.Stop();
    waitRoutine.Stop();
}

Routine GameplayManager::CountTime() {
    while (true) {
        co_await WaitTimeCache::Wait1;
        ++PlayTime;
    }
}

Routine GameplayManager::WaitRoutine() {
    while (true) {
        co_await WaitTimeCache::Wait1;
        if (!canNotifyWait) continue;
        // The sound plays on the 120th counted tick and the count starts over, so the next one
        // comes 120 ticks later. Ticks before the first placement are skipped by the test above
        // and do not count.
        if (++waitTime >= 120) {
            waitTime = 0;
            SoundManager::Play(&SoundManager::action1);
        }
    }
}

// The scale is set a frame later, so it overrides a value set during the current frame.
void GameplayManager::ResetTimescaleAfterInter() {
    StartRoutine(this, WaitOneFrameToTimeScale1());
}

Routine GameplayManager::WaitOneFrameToTimeScale1() {
    co_await NextFrame();
    Time::SetScale(1);
}

// Each mode has its own board save, chosen by PlayMode, while the progress record is shared. It
// also stores IsInGame, so the flag must be right before this is called.
void GameplayManager::SaveBoard() {
    const Ref<BoardManager> board = BoardManager::Ins();
    if (!board) return;
    if (PlayMode == PlayMode::Adventure) {
        BoardSaveData::Ins()->SaveAdventure(board->Snapshot());
    } else {
        BoardSaveData::Ins()->SaveClassic(board->Snapshot());
    }
    TQSaveData::Ins()->SaveProgress(PlayMode, StreakProperty::MoneyModeEnum, IsInGame, BoosterManager::Amounts());
}

// The board is lost but the run is not yet ended: onEndGame is not raised and the play clock keeps
// going, so a revive carries on the same PlayTime. Refusing the revive passes to LoseGameLogic,
// which ends the run.
void GameplayManager::OnLoseGame(Action replay, Action nextLevel) {
    TQSaveData::Ins()->SetHasProgress(false);
    SoundManager::Play(&SoundManager::loseFX);
    // A Classic board stays saved until its cash is paid with its end (PopupEndClassic::SetCash).
    if (PlayMode == PlayMode::Adventure) BoardSaveData::Ins()->ClearAdventure();
    IsInGame = false;
    // A shape held as the game ends goes home, or after a revive none could be picked up.
    if (DraggingShape) DraggingShape->BackToPos();
    DraggingShape = nullptr;
    // Taken once, before the delay, so the shapes shown in the popup are the same ones that a
    // revive puts on offer.
    std::vector<const ShapeData*> shapes = ShapeSpawner::Ins()->GetShapeWatchAds();
    const float delay = Effects().ReviveDelay(8, 8);
    Tween::Delay(this, delay, [this, shapes, replay, nextLevel] {
        PopupWatchAds::Show(
            shapes,
            [this, shapes](const std::vector<const TileColor*>& colours) {
                // Set before the delayed save and lose test: the save records the flag, and the
                // test does nothing while it is false.
                IsInGame = true;
                ShapeSpawner::Ins()->SpawnShapeWatchAds(shapes, colours);
                Tween::Delay(this, 0.01f, [this] { SaveBoard(); });
                // A revive is followed by the lose test, as every new offer is.
                Tween::Delay(this, 0.2f, [this] {
                    if (IsInGame) BoardManager::Ins()->CheckLoseGame();
                });
            },
            [this, replay] {
                CanWatchAds = true;
                // Passing false shortens the wait to 0.1 s, as the revive delay has already gone
                // by before the popup.
                LoseGameLogic(replay, nullptr, false);
            });
    });
}

// Hides the milestone displays, shows the ladder's fall, then runs `beforePayout` if there is one
// and opens the payout for the checkpoint below. The callback uses no member of the manager, so it
// does not depend on one still being there.
void GameplayManager::ShowFailLadder(std::function<void()> beforePayout) {
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->DisableUIMilestone();
    if (const Ref<StreakViewController> tier = StreakViewController::Ins()) tier->HideMoneyTier();
    if (instance) instance->ResetTimescaleAfterInter();
    Feature::Streak::StreakPopup::ShowFailStreak({App,
                                                  [beforePayout = std::move(beforePayout)] {
                                                      if (beforePayout) beforePayout();
                                                      PopupCollectMoney::Show(
                                                          StreakProperty::GetCurrentCheckPointBelow(false), false);
                                                  }},
                                                 {});
}

// Ends the run for good. The streak takes the loss first, so the interstitial test in the delayed
// call sees the updated streak. Adventure then goes to the ladder's fall and payout, Classic to
// its end popup, where `replay` runs once the popup hides.
void GameplayManager::LoseGameLogic(Action replay, Action /*nextLevel*/, bool wait) {
    StreakManager::Ins()->OnLoseGame();
    SoundManager::Play(&SoundManager::loseFX);
    GameEvents::onEndGame();
    IsInGame = false;
    Log::Info("Lose");
    const float delay = wait ? Effects().ReviveDelay(8, 8) : 0.1f;
    if (PlayMode == PlayMode::Adventure) {
        BoardSaveData::Ins()->ClearAdventure();
        Tween::Delay(this, delay, [this] {
            AfterInterstitial(StreakManager::Ins()->CheckInterAdsCaseLose(), "inter_level_restart",
                              "tevrinquass_inter_loss", [this] {
                                  // The manager may be gone when the ad closes, so `instance` is
                                  // tested before a member is used. The ladder and its payout
                                  // follow either way; in Classic the whole end popup is skipped.
                                  if (instance) SendTracking(false);
                                  ShowFailLadder();
                              });
        });
        return;
    }
    Tween::Delay(this, delay, [this, replay] {
        AfterInterstitial(StreakManager::Ins()->CheckInterAdsCaseLose(), "inter_level_restart",
                          "tevrinquass_inter_loss", [this, replay] {
                              if (!instance) return;
                              SendTracking(false);
                              ResetTimescaleAfterInter();
                              const Ref<ScoreManager> score = ScoreManager::Ins();
                              const Ref<PopupEndClassic> popup = PopupEndClassic::Show();
                              popup->SetScore(score->TotalScore());
                              popup->SetTitle(score->IsNewScore());
                              popup->onHide = {App, [replay] {
                                                   if (replay) replay();
                                               }};
                              popup->SetCash(score->CashTemp());
                          });
    });
}

void GameplayManager::StopGame() {
    // Counted as a loss, cause "Quit": the run ends and pays its checkpoint; a Classic stop pays nothing.
    StopCounters();
    GameEvents::onEndGame();
    IsInGame = false;
    if (DraggingShape) DraggingShape->BackToPos();
    DraggingShape = nullptr;
    // Mode and time are copied because the callback may run after an ad and does not touch the
    // manager. PlayTime is already final here, as the counters were stopped first.
    const bool adventure = PlayMode == PlayMode::Adventure;
    const int playTime = PlayTime;
    // For Classic the `&&` fails at once, so no ad is asked for and the menu opens directly. For
    // Adventure the test runs before the streak takes the loss, the reverse of the order in
    // LoseGameLogic.
    AfterInterstitial(adventure && StreakManager::Ins()->CheckInterAdsCaseLose(), "inter_level_restart",
                      "tevrinquass_inter_loss", [adventure, playTime] {
                          if (!adventure) {
                              BoardSaveData::Ins()->ClearClassic();
                              GameEventBus::Send(Consts::GOTOTQMAINMENU);
                              return;
                          }
                          BoardSaveData::Ins()->ClearAdventure();
                          if (const Ref<StreakManager> streak = StreakManager::Ins()) streak->OnLoseGame();
                          // The stop's end is reported with its payout, so that a run left unpaid by a kill during
                          // the ladder's fall is not reported twice: the menu's payout at the next entry reports it.
                          ShowFailLadder([playTime] { TrackingHandler::SendEndMilestone(playTime, "Quit", false); });
                      });
}

void GameplayManager::LeaveClassic() {
    // A Classic game has no ladder to stop: home leaves for the menu and keeps the board, which the Classic button
    // resumes, where the stop dialog would show the ladder's rung and payout.
    StopCounters();
    GameEvents::onEndGame();
    IsInGame = false;
    if (DraggingShape) DraggingShape->BackToPos();
    DraggingShape = nullptr;
    GameEventBus::Send(Consts::GOTOTQMAINMENU);
}

// Results are reported and saved at once, and only the show is delayed, so leaving during the
// effects does not lose the win. SendTracking comes first and stops the clock, which keeps the
// celebration out of PlayTime.
void GameplayManager::OnWinGame(const TargetData* targetData) {
    SendTracking(true);
    IsInGame = false;
    GameEvents::onEndGame();
    if (DraggingShape) DraggingShape->BackToPos();
    DraggingShape = nullptr;
    const int mode = MapMoneyModeToStreakMode(StreakProperty::MoneyModeEnum);
    Feature::DailyQuest::DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::TevrinQuass, mode, 1);
    const LevelSelectionConfig& levels = *TevrinQuassConfig::Ins()->LevelSelectionConfig;
    const int level = TQManager::UseLevelTest ? levels.Level : UserProperty::TevrinQuassLevel();
    // The level just played is read and recorded before SelectLevel is called.
    TQSaveData::Ins()->AddLevelPlayed(level);
    BoardLevelLoader::SelectLevel(false);
    StreakManager::Ins()->OnWinGame(PlayMode, false);
    // Asked after the streak has taken the win, so the rung just reached counts towards it.
    const bool bigWin = StreakProperty::CheckBigWin();
    if (bigWin) Feature::DailyQuest::DailyQuestService::RecordFullStreak(GameModeEnum::TevrinQuass, mode, 1);
    if (const auto sound = SoundManager::Ins())
        sound->PlayWinGame(StreakProperty::IsCheckPointByIndex(StreakProperty::PrevStreak), bigWin);
    BoardSaveData::Ins()->ClearAdventure();
    Log::Info("Clear Adventure");
    // Delayed calls outlive the game: the goal is kept by value.
    const TargetData target = targetData ? *targetData : TargetData{};
    // Both waits run in real time, so a changed time scale cannot hold back the end popup. They
    // add up: with an effect of 3 s the popup would come 4 s after the win. Without an
    // EffectManager the top canvas plays its own victory animation in the same slot.
    Tween::Delay(this, 1, [this, target] {
        if (const Ref<EffectManager> effects = EffectManager::Ins()) {
            effects->WinAdventure(target);
        } else if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) {
            top->PlayAnimVictory();
        }
        Tween::Delay(this, TQCanvasTop::GetTimeVictoryEffect(target.TargetType), [this] {
            ResetTimescaleAfterInter();
            PopupEndAdventure::Show(
                true, [] { BoardManager::Ins()->RestartLevel(); }, [] { BoardManager::Ins()->NextLevel(); });
        }).Unscaled();
    }).Unscaled();
}

// Stops the play clock, then reports its value. The continue count of the current mode is cleared
// on a win or a loss, but the Adventure start count only on a win, so it keeps adding up over
// failed tries at a level.
void GameplayManager::SendTracking(bool win) {
    countTimeRoutine.Stop();
    if (PlayMode == PlayMode::Adventure) {
        UserProperty::TQContinueLevelCount.Set(0);
        if (win) UserProperty::TQStartLevelCount.Set(0);
    } else {
        UserProperty::TQClassicContinue.Set(0);
    }
    TrackingHandler::SendEndMilestone(PlayTime, win ? "" : "Lose", win);
}

// Does nothing for a null or empty save, leaving the current count alone. If three slots were
// saved and one no longer resolves, the count is 2 and the second placement brings the new offer.
// With none left, a Normal offer is requested whatever the board's occupancy.
void GameplayManager::LoadProgressData(const BoardData* boardData) {
    if (!boardData || boardData->tiles.empty()) return;
    // Only the slots that a pool still resolves are counted, so a lost shape leaves its slot empty and the offer
    // refills once the others are placed.
    CurrentShapeCount = CountRestorableSlots(*TevrinQuassConfig::Ins()->ShapeSpawnerConfig, *boardData);
    if (CurrentShapeCount > 0) {
        ShapeSpawner::Ins()->ReSpawnFollowData(*boardData);
    } else {
        Log::Info("Dont have shape in save data!");
        GameEvents::onNeedCreateShapes(ShapeSpawnType::Normal);
    }
    // A restored offer may already be unplayable.
    Tween::Delay(this, 0.2f, [this] {
        if (IsInGame) BoardManager::Ins()->CheckLoseGame();
    });
}

// The rung is written to both the save record and the live streak, so the two agree before the
// record is saved.
void GameplayManager::TestIndex(int index) {
    TQSaveData::Ins()->CurrentStreak = index;
    StreakProperty::CurrentStreak = index;
    TQSaveData::Ins()->Save();
}

// Values 0 to 3 pass through unchanged and anything else, such as 4, becomes -1. The result is the
// mode number given to the daily quests.
int GameplayManager::MapMoneyModeToStreakMode(MoneyModeEnum mode) {
    const int value = static_cast<int>(mode);
    return value >= 0 && value <= 3 ? value : -1;
}

} // namespace tevrinquass
