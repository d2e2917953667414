// The triple mode's developer panel and keys: win or time out the level, skip the first levels' tutorial, speed up
// time, switch VIP, set currencies and stats. None of it exists unless the app's cheat switch is on.
#pragma once

#include "engine/scene/Component.h"
#include "games/tilematch/cheats/CheatButtons.h"
#include "games/tilematch/cheats/ModeCheat.h"

namespace Match3::Cheat {

class GameCheat : public tilematch::ModeCheatOf<GameCheat> {
public:
    void Describe(Fields& f) override;

    void CheatReset();
    void CheatPiggyTime();

private:
    // S closes the running tutorial step, P opens a level chest, O the level's star burst.
    void Keys() override;
    // A running tutorial step closes first.
    void Win() override;
    void TimeUp() override;
    bool LevelEnded() const override;
    int TutorialEndLevel() const override;
    void SkipTo(int level) override;
    tilematch::shell::MatchSaveRecord* Save() const override;
};

// An in-level button that wins at once.
class CheatWinInGame : public Component {
public:
    void Describe(Fields& f) override;
    void CheatWin();

private:
    void OnStart() override;
};

// The shared small buttons under the triple mode's names.
class UIGameCheatButton : public tilematch::Cheat::UIGameCheatButton {
    tilematch::ModeCheat* Panel() const override;
};
class UICheatButton : public tilematch::Cheat::UICheatButton {};
class UITimeScaleCheatButton : public tilematch::Cheat::UITimeScaleCheatButton {};
class UICheatCurrencyButtonExt : public tilematch::Cheat::UICheatCurrencyButtonExt {};
class UICheatPropertyButton : public tilematch::Cheat::UICheatPropertyButton {};
class UICheatPropertyButtonExt : public tilematch::Cheat::UICheatPropertyButtonExt {};

} // namespace Match3::Cheat
