// The pair mode's developer panel and keys: win the segment, time out the level, skip the first levels' tutorial,
// speed up time, switch VIP, fill lives and boosters, solve the month's daily puzzles, and the in-level bonus popup.
// None of it exists unless the app's cheat switch is on.
#pragma once

#include "games/tilematch/cheats/ModeCheat.h"

namespace Ziriz2::Cheat {

class GameCheat : public tilematch::ModeCheat {
public:
    void Describe(Fields& f) override;

    static Ref<GameCheat> Ins() { return instance; }

    void CheatBoostClick();
    void CheatDailyPuzzle();
    void CheatBonus();

    int boostAmount = 5;

private:
    void OnCreate() override;
    void OnDestroy() override;
    // The panel closes whenever the level's view comes up.
    void Started() override;
    // D solves the month's daily puzzles, M opens the in-level bonus.
    void Keys() override;
    // The floor emptied at once: the game manager finds no tile and ends the segment as won.
    void Win() override;
    void TimeUp() override;
    int TutorialEndLevel() const override;
    void SkipTo(int level) override;

    static inline Ref<GameCheat> instance;
};

} // namespace Ziriz2::Cheat
