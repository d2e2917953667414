// The pair mode's developer panel and keys: win the segment, time out the level, skip the first levels' tutorial,
// speed up time, switch VIP, fill lives and boosters, solve the month's daily puzzles, and the in-level bonus popup.
// None of it exists unless the app's cheat switch is on.
#pragma once

#include "games/tilematch/cheats/CheatButtons.h"
#include "games/tilematch/cheats/ModeCheat.h"
#include "games/tilematch/rewards/PairChestPopup.h"

inline namespace engine {
class Button;
class TextField;
} // namespace engine

namespace Ziriz2::Cheat {

// Stocks, the level's counters and the saved progress back to nothing, as a new player has them.
void ResetProgress();

class GameCheat : public tilematch::ModeCheatOf<GameCheat> {
public:
    void Describe(Fields& f) override;

    void CheatBoostClick();
    void CheatBonus();
    void CheatReset() { ResetProgress(); }

    int boostAmount = 5;

private:
    void OnDestroy() override;
    // The panel closes whenever the level's view comes up.
    void Started() override;
    // S closes the running lesson's step, D solves the month's daily puzzles, M opens the in-level bonus.
    void Keys() override;
    // The floor emptied at once: the game manager finds no tile and ends the segment as won.
    void Win() override;
    void TimeUp() override;
    bool LevelEnded() const override;
    int TutorialEndLevel() const override;
    void SkipTo(int level) override;
    tilematch::shell::MatchSaveRecord* Save() const override;
};

// The panel of stocks and progress: boosters, coins and decor added, a chest opened, the level set from its field, a
// board score from its field, the reward flight of a few stocks, and the reset.
class CheatTriple : public Component {
public:
    void Describe(Fields& f) override;

    void CheatBoostClick();
    void CheatCoinClick();
    void CheatDecorClick();
    void CheatChestClick();
    // The field's whole number becomes the mode's level; anything else changes nothing.
    void CheatSetLevelClick();
    // The field's whole number of levels counts afresh from a gem level of 0 and goes to the boards.
    void SubmitLeaderboardScore();
    void CheatCollectAnim();
    void CheatReset() { ResetProgress(); }
    void CheatSetRoomClick() {}
    void CheatTrophy() {}
    void SetRoomNotePosition() {}

    int boostAmount = 5;
    int coinAmount = 100;
    int decorAmount = 10;
    Ziriz2::ChestRewardType chestType = Ziriz2::ChestRewardType::STAR;
    Ref<TextField> levelInput;
    Ref<TextField> leaderboardScoreInput;
    Ref<Node> levelPlayButton;

private:
    void OnStart() override;
};

// Marks a field of the panel that takes typed input.
class CheatInput : public Component {};

// Wins the segment at once; its keys Z and X pause and resume the running lesson.
class CheatWinInGame : public Component {
public:
    void Describe(Fields& f) override;
    void CheatWin();

private:
    void OnStart() override;
    void OnUpdate() override;
};

// A button that wins the segment; without the cheat switch it cannot be pressed.
class UICheatWinLevelButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button;

private:
    void OnStart() override;
};

// The shared small buttons under the garden's names; the panel button opens this mode's panel.
class UIGameCheatButton : public tilematch::Cheat::UIGameCheatButton {
    tilematch::ModeCheat* Panel() const override;
};
class UICheatButton : public tilematch::Cheat::UICheatButton {};
class UICheatCurrencyButton : public ::UICheatCurrencyButton {};
class UICheatCurrencyButtonExt : public tilematch::Cheat::UICheatCurrencyButtonExt {};
class UICheatPropertyButton : public tilematch::Cheat::UICheatPropertyButton {};
class UICheatPropertyButtonExt : public tilematch::Cheat::UICheatPropertyButtonExt {};

} // namespace Ziriz2::Cheat

namespace Ziriz2 {

class UITimeScaleCheatButton : public tilematch::Cheat::UITimeScaleCheatButton {};

} // namespace Ziriz2
