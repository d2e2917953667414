// One level of the pair mode: it picks the record, builds each segment from the pool, brings the tiles in by a sweep
// or a pour from the pipe, takes the player's touches and pairs, runs the combo meter with its super match and the
// hint, and decides the segment's end, the win, the time-up and the quit. Views and buttons reach it through the
// broker; it calls the shell only through `ShellServices`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "framework/core/observers/IObserver.h"
#include "games/tilematch/config/PairLevelSetup.h"
#include "games/tilematch/play/PourSound.h"
#include "games/tilematch/rules/PairSelection.h"

namespace Ziriz2 {

class ItemController;
class ItemPool;

class GameManager : public Component, public zelto::IObservable {
public:
    void Describe(Fields& f) override;

    // From the home screen: a normal level. Presses while one is handled are dropped.
    void OnPlayButtonClick();
    // The broker's entry: takes a life, sets up the level and its first segment.
    void EnterLevel(bool isRestart);
    void EnterNextSegment();
    // Between two segments: the streak's voice, then the next segment.
    void LoadIngameBonusPopup();
    void Play();
    void Pause();
    void Resume();
    void ClearPlaySpace();
    void TimeUp();
    // A continue: the timer adds the bonus seconds and play goes on.
    void AddBonusTime();
    void HandleQuitGame(const std::string& loseCause);
    void HandleLevelCompleted();
    // The win logo, then the ladder's flow; the flags do not change it.
    void ShowCompleteLevel(bool bLevel, bool bStar, bool inHome, bool skipLevel);
    void EnterNextLevel();
    // The floor emptied at once, so that the segment ends as won: the developer's key and the in-level bonus.
    void ForceEndSegment();

    // A touch on a tile, or on the floor when `item` is empty.
    void SelectItem(const Ref<ItemController>& item, bool isHold);
    void Match(Ref<ItemController> item1, Ref<ItemController> item2, bool addComboPoint);
    void CheckTileOver();
    float ComboPercent() const;
    void AddComboPoint(float value);
    bool CheckSuperMatch();
    void ResetCombo();
    // Shows a pair and matches it; false when none is shown (a hint running, a super match, no partner drawn).
    bool Hint();

    bool InGame() const { return inGame; }
    bool IsDoingMaxCombo() const { return combo.doingSuperMatch; }
    bool IsMatchHeld() const { return isMatch; }
    const BaseLevelConfig* LevelConfig() const { return levelConfig; }
    const BaseLevelSegmentConfig* SegmentConfig() const { return segmentConfig; }
    int SegmentIdx() const { return segmentIdx; }
    int SegmentCount() const { return levelConfig ? static_cast<int>(levelConfig->segments.size()) : 0; }
    // The running segment's share matched so far.
    float SegmentProgress() const;
    const Ref<ItemController>& CurItemSelected() const { return curItemSelected; }
    float PlayTime() const { return playTime; }
    bool HasHandledLevelCompleted() const { return hasHandledLevelCompleted; }
    // A press on play is being handled, or a level is set up.
    bool InLevel() const { return isPendingClickPlayButton || levelActive; }
    // The way home: the floor emptied and the level left.
    void LeaveLevel();

    Event<Ref<ItemController>> OnSelectItem;

    Ref<Node> mainCamera;
    Ref<ItemPool> itemPool;
    Ref<Node> pipe;
    Ref<Node> pipeEffect;
    Ref<Node> bag;
    float bagUpOffset = 0.8f;
    float bagMoveDuration = 0.2f;

    std::vector<Ref<ItemController>> items;
    bool continueFromLose = false;
    float time = 0;
    int star = 0;
    bool bonusTime = false;
    int waitForAnim = 0;
    int continueNum = 0;
    int useItemNum = 0;
    int actionNum = 0;
    std::string clickVibrate = "UIVibrate";
    std::string matchVibrate = "UIVibrate";
    float encourageInterval = 10;
    // Opened outside the mode (on its own, as a workbench), the scene starts its level at once.
    bool playOnStart = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void KeepPourInBasket();
    void InitLevelRemoteConfig();
    bool InitGameLevel(bool withBonusTime);
    void StartEntry(bool isRestart);
    bool LoadAndInstOj(const BaseLevelSegmentConfig& segment);
    void PipeSpawnTile();
    void ReleaseFromPipe(const Ref<ItemController>& item);
    void StartSegment();
    void EndSegment();
    void SuperMatch();
    void SuperMatchStep(int index, int pairs, float interval);
    void EndSuperMatch();
    void SetMask(bool on);
    void Unselect();
    void LogInfo(const std::string& message) const;
    std::vector<int> TilePool(bool daily);
    Vec3 ScreenPoint(Vec3 world) const;

    const BaseLevelConfig* levelConfig = nullptr;
    const BaseLevelSegmentConfig* segmentConfig = nullptr;
    std::optional<PairLevelSetup> setup;
    std::vector<int> timeSeqment;
    std::vector<int> levelSeqment;
    bool remoteLevelsRead = false;
    std::vector<int> ownPools[2];
    int segmentIdx = 0;
    int segmentTiles = 0;
    int segmentMatched = 0;
    Ref<ItemController> curItemSelected;
    bool inGame = false;
    bool levelActive = false;
    bool endGame = false;
    bool hasHandledLevelCompleted = false;
    bool isMatch = false;
    bool isPendingClickPlayButton = false;
    bool maskUp = false;
    float encourageTimer = 0;
    float playTime = 0;
    ComboMeter combo;
    Tween superMatchTween;
    Tween hintTween;
    Tween segmentTween;
    Tween entryTween;
    Vec3 pipeStart{0};
    Vec3 bagStart{0};
    tilematch::PourSound pourSound;
};

} // namespace Ziriz2
