// Runs one water-sort level at a time: builds the tubes of the chosen level in rows, turns taps into selections and
// pours, animates each pour while the rules move the layers at once, runs the boosters, and tests the win and, a
// second after the last pour, the loss. The board of rules owns the level's state; the tube nodes draw it. The level's
// end goes up to the mode's screens through WaterSortShell, and the screens follow the level through WSEvent.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/core/observers/IObserver.h"
#include "games/watersort/board/TubeLayout.h"
#include "games/watersort/combo/ComboSystem.h"
#include "games/watersort/rules/Board.h"
#include "games/watersort/tubes/TubeController.h"

namespace CoreKavo {

class WaterSortManager : public Component, public zelto::IObservable {
public:
    // Null while there is none.
    static WaterSortManager* Ins();

    void Describe(Fields& f) override;

    // The level is clamped to 1..1000. A level without a configuration goes back to the lobby.
    void PlayGame(int level, int tubeId, bool isTesting);
    // No tubes, no pours, no log; delayed calls of the old tubes die with them, and an armed shuffle ends unspent.
    void ClearLevel();
    void HandleTubeClick(int tubeId);
    // While paused neither taps nor the lost test run.
    void PauseGame(bool pause) { isPaused = pause; }
    // Set by the screens while a loading screen is up: taps are ignored.
    void SetLoading(bool loading) { isLoading = loading; }
    // True: every showWhenPlay object on and every hideWhenPlay object off; false the reverse.
    void OnPlayObjectHandle(bool active);
    // Enters the game screen 0.1 s later; a second press meanwhile is ignored.
    void OnPlayButtonClick();

    bool BoosterUndo();
    // Arms the shuffle: the next tap on a tube picks it, a tap elsewhere cancels.
    bool BoosterShuffle();
    bool BoosterFullTube();
    // Cancels an armed pick; the booster is not spent.
    void ExitShuffle();
    bool CanBoosterTube(bool isFull) const;
    // The extra tube, also the continue after a loss.
    void AddFullTubeEmpty();
    void DoNeedCheckLevelFail();
    // The board tube with that id, or null.
    Ref<TubeController> FindTubeController(int tubeId) const;
    // Both markers off on every tube; nothing on a level without hints unless forced.
    void HideHint(bool force);
    // Encouragement at most once per encourageInterval.
    void OnCompleteColorId(int colorId);

    void CheatCompleteLevel();
    void CheatNextLevel();
    void CheatPreviousLevel();
    void CheatFailLevel();
    void CheatReplayLevel();
    // The test level, which is never won or lost.
    void PlayLevelTest();

    const WaterSortBoard& Board() const { return board; }
    // The undo log, oldest first; its count decides whether undo is offered.
    const std::vector<WaterSortLog>& Logs() const { return board.logs; }
    // Tubes built so far, extra tubes included: the next tube's id.
    int CountTube() const { return static_cast<int>(board.Tubes().size()); }
    // The layers an extra tube holds.
    int HeightBoosterTube() const { return 1; }
    bool IsLoading() const { return isLoading; }
    int Level() const { return level; }
    bool IsCompleteLevel() const { return isCompleteLevel; }
    bool IsPouring() const { return board.PoursInFlight() > 0; }
    bool IsChooseShuffle() const { return isChooseShuffle; }
    // The tube picked as a pour's source, -1 for none.
    int Selected() const { return selected; }
    int CountStep() const { return countStep; }
    int CountUseContinue() const { return countUseContinue; }
    // The level-failed popups' continue counts itself here.
    void AddUseContinue() { ++countUseContinue; }
    int TubeId() const { return tubeId; }
    bool IsTestingLevel() const { return isTestingLevel; }
    bool IsPreparingLevel() const { return isPreparingLevel; }
    bool IsPaused() const { return isPaused; }
    bool CanNextLevel() const { return canNextLevel; }
    bool IsShowHint() const { return isShowHint; }
    const LevelDetailConfig* LevelConfig() const { return levelConfig; }
    ComboSystem& Combo() { return combo; }

    bool useCustomWaterStreak = false;
    float delayCheckLevelFail = 1;
    float encourageInterval = 20;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildBoard(const LevelDetailConfig& config);
    // The new board slides in from the right while the finished tutorial board slides out to the left.
    void SlideIn();
    // The tube of the level's skin for that capacity; the plain template when the skin has none.
    Ref<TubeController> MakeTube(int capacity);
    // Hands the board's tubes to the layout in id order, stands them and fits the camera.
    void LayOut();
    void Redraw(int tubeId);
    void RedrawAll();
    void Select(int tubeId);
    void Unselect();
    void ShowHints();
    void StartPour(int from, int to);
    // The target's end of a pour: the last pour into it ends its receiving and completes it when it can.
    void EndReceive(int generation, int to);
    // The source is back: its pour is done, and after the last pour in flight the level is judged.
    void EndPour(int generation, int from);
    // The stream stops falling: its sound ends, and the target's splash with the last pour into it.
    void EndStream(int from, int to);
    // The ice lock's break and wait, then the colour's completion, its combo hit and effects, and the cap.
    void PlayCompletion(int tubeId, bool wasPlaceLocked, int colorId, bool firstCompletion);
    // The released key flies to the chain it opens, which then falls away.
    // The chained tube opens with a copy of the releasing tube's key; it is usable again when its chain has gone.
    void OpenChain(int keyTube, int chained);
    // The cover lifts; the tube counts as being uncovered until the lift ends.
    void Uncover(int tubeId);
    void PlayWin();
    void CheckCompleteLevel();
    void CompleteLevelHandle();
    void OnPreCompletePopupDone();
    // A round of water sort for the daily quests; a full streak when this win takes the ladder's last rung.
    void RecordDailyQuests();
    void ResetCheckLevelFail();
    void PreCheckFailLevel();
    void CheckFailLevel();
    void LoseLevel();
    void ShowStatus(std::string_view text);
    void ShowHandLevel1();
    void HideHand();
    void NextLevelClick() { CheatNextLevel(); }
    void PreviousLevelClick() { CheatPreviousLevel(); }
    void ReplayClick() { CheatReplayLevel(); }
    void UndoClick();
    void ShuffleClick();
    void TubeClick();

    Template<TubeController> tubePrefab;
    // Without one the board is a bare layout.
    Template<TubeLayout> prefabLayoutTubes;
    Ref<Label> levelLabel;
    Ref<Label> statusLabel;
    // Points at the last tube on level 1 until a tube is picked.
    Ref<Node> tutorialHand;
    // The dark overlay while the shuffle waits for a pick.
    Ref<Node> filterBlack;
    std::vector<Ref<Node>> showWhenPlay;
    std::vector<Ref<Node>> hideWhenPlay;
    int startLevel = 1;

    WaterSortBoard board;
    const LevelDetailConfig* levelConfig = nullptr;
    Ref<TubeLayout> curLayoutTubes;
    // The finished tutorial board while it slides out.
    Ref<TubeLayout> doneLayoutTubes;
    std::map<int, Ref<TubeController>> tubes;
    // The pour sound of each source while its stream falls.
    std::map<int, Ref<Sound>> pourSounds;
    int selected = -1;
    int level = 1;
    bool isTestingLevel = false;
    bool isCompleteLevel = false;
    bool isChooseShuffle = false;
    bool needCheckLevelFail = false;
    float currentCDLevelFail = 0;
    bool isPaused = false;
    bool isLoading = false;
    bool isPreparingLevel = false;
    bool canNextLevel = false;
    bool isShowHint = false;
    bool isPendingClickPlayButton = false;
    int logShow = -1;
    int tubeId = 0;
    int countStep = 0;
    int countUseContinue = 0;
    float encourageTimer = 0;
    ComboSystem combo;
    // A pour's end that comes after the board was rebuilt is dropped.
    int generation = 0;
};

} // namespace CoreKavo
