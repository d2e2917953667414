// Runs one water-sort level at a time: builds the tubes of the chosen level in rows, turns taps into selections and
// pours, animates each pour while the rules move the layers at once, runs the boosters, and tests the win and, a
// second after the last pour, the loss. The board of rules owns the level's state; the tube nodes draw it.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "games/watersort/rules/Board.h"
#include "games/watersort/tubes/TubeController.h"

namespace CoreKavo {

class WaterSortManager : public Component {
public:
    // Null while there is none.
    static WaterSortManager* Ins();

    void Describe(Fields& f) override;

    void PlayGame(int level, int tubeId, bool isTesting);
    // No tubes, no pours, no log; delayed calls of the old tubes die with them.
    void ClearLevel();
    void HandleTubeClick(int tubeId);

    bool BoosterUndo();
    // Arms the shuffle: the next tap on a tube picks it, a tap elsewhere cancels.
    bool BoosterShuffle();
    bool BoosterFullTube();
    void ExitShuffle();

    const WaterSortBoard& Board() const { return board; }
    int Level() const { return level; }
    bool IsCompleteLevel() const { return isCompleteLevel; }
    bool IsPouring() const { return board.PoursInFlight() > 0; }
    bool IsChooseShuffle() const { return isChooseShuffle; }
    int CountStep() const { return countStep; }
    int BoostersUsed() const { return boostersUsed; }

    // The hooks that the mode's shell fills: a won level from the tutorial group on, and a lost one.
    Event<int> onLevelWon;
    Event<int> onLevelLost;

    bool useCustomWaterStreak = false;
    float delayCheckLevelFail = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildBoard(const LevelDetailConfig& config);
    void LayOut(bool glide);
    void Redraw(int tubeId);
    void RedrawAll();
    void Select(int tubeId);
    void Unselect();
    void StartPour(int from, int to);
    void EndPour(int generation, int from, int to);
    void CheckCompleteLevel();
    void DoNeedCheckLevelFail();
    void ResetCheckLevelFail();
    void CheckFailLevel();
    void ShowStatus(std::string_view text);
    void ShowHandLevel1();
    void HideHand();
    void NextLevelClick();
    void PreviousLevelClick();
    void ReplayClick();
    void UndoClick() { BoosterUndo(); }
    void ShuffleClick() { BoosterShuffle(); }
    void TubeClick() { BoosterFullTube(); }

    Template<TubeController> tubePrefab;
    Ref<Camera> camera;
    Ref<Label> levelLabel;
    Ref<Label> statusLabel;
    // Points at the last tube on level 1 until a tube is picked.
    Ref<Node> tutorialHand;
    int startLevel = 1;
    int paletteId = 0;

    WaterSortBoard board;
    const LevelDetailConfig* levelConfig = nullptr;
    Ref<Node> layout;
    std::map<int, Ref<TubeController>> tubes;
    int selected = -1;
    int level = 1;
    bool isTestingLevel = false;
    bool isCompleteLevel = false;
    bool isChooseShuffle = false;
    bool needCheckLevelFail = false;
    float currentCDLevelFail = 0;
    int countStep = 0;
    int boostersUsed = 0;
    // A pour's end that comes after the board was rebuilt is dropped.
    int generation = 0;
};

} // namespace CoreKavo
