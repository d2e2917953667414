// The pair mode's developer panel and keys: win the segment, time out the level, skip the first levels' tutorial,
// speed up time, switch VIP, fill lives and boosters, solve the month's daily puzzles, and the in-level bonus popup.
// None of it exists unless the app's cheat switch is on.
#pragma once

#include "engine/scene/Component.h"

namespace Ziriz2::Cheat {

class GameCheat : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<GameCheat> Ins() { return instance; }

    void CheatTimeScale();
    void CheatButton();
    void CheatWin();
    void CheatTimeUp();
    void CheatEndFisrtLevelStartTutorial();
    void CheatFullLifeClick();
    void CheatChangeVip();
    void CheatBoostClick();
    void CheatDailyPuzzle();
    void CheatBonus();

    Ref<Node> container;
    int boostAmount = 5;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool cheatInitialized = false;
    static inline Ref<GameCheat> instance;
};

} // namespace Ziriz2::Cheat
