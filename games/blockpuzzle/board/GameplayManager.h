// The running game's state, and what follows a placement, a loss and a won level: the offer count and new offers,
// the play time, the idle reminder, the revive offer, the end popups and the ladder's payout.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/SaveData.h"

namespace tevrinquass {

class Shape;

class GameplayManager : public Component {
public:
    using Action = std::function<void()>;

    static Ref<GameplayManager> Ins() { return instance; }

    void OnPlaceShapeSuccess();
    void OnNeedCreateShapesEvents();
    void OnEraseShape();
    float CalculateOccupiedOfBoard() const;
    void RestartGame();
    void OnLoseGame(Action replay, Action nextLevel);
    void LoseGameLogic(Action replay, Action nextLevel, bool wait);
    void OnWinGame(const TargetData* targetData);
    void SendTracking(bool win);
    void LoadProgressData(const BoardData* boardData);
    // The player's stop from the gameplay screen: the run ends as a loss, cause "Quit".
    void StopGame();
    void LeaveClassic();
    void OnClickScreen() { waitTime = 0; }
    void TestIndex(int index);
    // An ad may have changed the time scale: an end or ladder popup opened after one runs at normal speed from its
    // second frame.
    void ResetTimescaleAfterInter();
    static int MapMoneyModeToStreakMode(MoneyModeEnum mode);

    // The board and the offer into the running mode's slot.
    void SaveBoard();

    Ref<Shape> DraggingShape;
    int CurrentShapeCount = 0;
    bool IsInGame = true;
    PlayMode PlayMode = PlayMode::Adventure;
    bool IsHardTurn = false;
    bool CanWatchAds = true;
    int PlayTime = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStartGame();
    void OnEndGame();
    void StopCounters();
    Routine CountTime();
    Routine WaitRoutine();
    static Routine WaitOneFrameToTimeScale1();
    // The Adventure loss and the stop: the fail state of the ladder, which pays the checkpoint.
    static void ShowFailLadder(std::function<void()> beforePayout = {});

    static inline Ref<GameplayManager> instance;

    RoutineHandle waitRoutine;
    RoutineHandle countTimeRoutine;
    int waitTime = 0;
    bool canNotifyWait = false;
};

} // namespace tevrinquass
