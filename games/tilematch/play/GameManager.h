// One level of the triple mode: it picks the record, makes the level's objects from the pool, pours them from the
// pipe onto the pile, keeps the objects and the tray, and decides the win, the time-up and the full tray. Views,
// buttons and popups reach it through the broker; it calls the shell only through `ShellServices`.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "framework/core/observers/IObserver.h"
#include "games/tilematch/config/LevelSetup.h"
#include "games/tilematch/play/PourSound.h"
#include "games/tilematch/rules/LevelRun.h"

namespace Match3 {

class BoxManager;
class GameItemClick;
class ItemController;
class GlowStarEffectPool;
class ItemPool;
class MatchAnimation;

class GameManager : public Component, public zelto::IObservable {
public:
    void Describe(Fields& f) override;

    // From the home screen: a normal level. Presses while an entry is pending are dropped.
    void OnPlayButtonClick();
    // The broker's entry: sets up and pours a level.
    void EnterLevel(bool isRestart);
    void Play();
    // The in-game view starts the timer: play is live.
    void HandleStartGame();
    void Pause();
    void Resume();
    void ClearPlaySpace();
    void TimeUp();
    // A continue after time-up: the bonus seconds, and play goes on.
    void AddBonusTime();
    // The throw-out: every tray object back onto the pile.
    void CleanBox();
    // Whether the object made a triple.
    bool AddBox(const Ref<ItemController>& item);
    void MatchItem(std::vector<Ref<ItemController>> itemList);
    void HandleWinGame();
    void HandleQuitGame(const std::string& loseCause);
    void ForceWinGame();
    void EnterNextLevel();
    // A place of the pile, in the frame of `itemContainer`; just above the pile for an object thrown back.
    Vec3 GetRandomItemPosition(bool returnToPool);
    // {tile id, objects to send}; a tile id of -1 hides the hint.
    std::array<int, 2> CheckHint() const;
    void AutoMatch(std::array<int, 2> itemMatch);
    void ShuffleAllItem();
    // Puts the objects at 12, 13 and 23 of the list into the tray; nothing calls it.
    void SetupMahjongForTutorial();
    void ResetTrackingValues();
    // The level's end as won: "EndGame", the win's report, and the close of a lesson's open step.
    void NotifyWinGame();

    bool IsGameStarted() const { return isGameStarted; }
    bool IsInGame() const { return isInGame; }
    bool IsEndGame() const { return isEndGame; }
    bool IsGamePausing() const { return isGamePausing; }
    const BaseLevelConfig* LevelConfig() const { return levelConfig; }
    float PlayTime() const { return counters.playTime; }
    int ObjectCount() const { return static_cast<int>(items.size()); }

    // Scene parts.
    Ref<Node> matchPartical;
    Ref<Node> particleContainer;
    Ref<ItemPool> itemPool;
    // The glows of the flat wave, one for each object.
    Ref<GlowStarEffectPool> glowPool;
    Ref<Node> mainCamera;
    Ref<Node> basketContainer;
    Ref<Node> boxContainer;
    Ref<Node> boxPoint;
    Ref<Node> pipe;
    Ref<Node> pipeParticle;
    Ref<Node> bag;
    std::vector<Ref<Node>> lsTutorial1Points;
    Ref<Node> itemContainer;
    Ref<BoxManager> box;
    Ref<GameItemClick> gameItemClick;

    std::vector<Ref<ItemController>> itemBox;
    std::vector<Ref<ItemController>> items;
    bool continueFromLose = false;
    float time = 10;
    int star = 0;
    bool bonusTime = false;
    Vec3 matchPosition{0};
    int waitForAnim = 0;
    // After each triple's removal; a pending win waits here for the last one.
    std::vector<std::pair<Owner, std::function<void()>>> onMatchAnimationCallBack;
    int& continueNum = counters.continueNum;
    int& useItemNum = counters.useItemNum;
    int& actionNum = counters.actionNum;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void ReleaseEntryGate();
    Routine HandleEnterLevel(bool isRestart);
    void KeepPileInBasket();
    bool InitGameLevel(bool withBonusTime);
    void LoadAndInstOj(bool isMahjongTutorial);
    void PipeSpawnTile();
    void ReleaseFromPipe(const Ref<ItemController>& item);
    void HandleWaitEndAnimation();
    void ShowCompleteLevel();
    void DoStreakFlow();
    void SendEndMilestone(bool win, const std::string& loseCause);
    void LogInfo(const std::string& message) const;
    // "[HH:mm:ss] " and the text.
    void LogTimed(const std::string& message) const;
    // A won round for the daily quests, and a full ladder when this win takes its last rung.
    void RecordDailyQuests();
    void RaiseMatchAnimationCallBack();

    float bagUpOffset = 2;
    float bagMoveDuration = 1;
    Ref<MatchAnimation> matchAnimation;
    const BaseLevelConfig* levelConfig = nullptr;
    std::optional<LevelSetup> setup;
    std::vector<int> timeSeqment;
    std::vector<int> levelSeqment;
    bool isGameStarted = false;
    bool isInGame = false;
    bool isEndGame = false;
    bool isGamePausing = false;
    bool winReported = false;
    // A shuffle holds the level paused; another pause that comes in meanwhile outlasts it.
    bool shuffling = false;
    bool pausedInShuffle = false;
    float encourageInterval = 10;
    float encourageTimer = 0;
    LevelCounters counters;
    Vec3 pipeStart{0};
    Vec3 bagStart{0};
    tilematch::PourSound pourSound;
    RoutineHandle entry;
    bool holdsEntryGate = false;
};

} // namespace Match3
