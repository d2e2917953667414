// The triple mode's developer panel and keys: win or time out the level, skip the first levels' tutorial, speed up
// time, switch VIP, set currencies and stats. None of it exists unless the app's cheat switch is on.
#pragma once

#include <vector>

#include "app/shell/developer/UICheatCurrencyButton.h"
#include "engine/scene/Component.h"
#include "games/tilematch/cheats/ModeCheat.h"

inline namespace engine {
class Button;
class Label;
class TextField;
} // namespace engine
namespace zelto {
class BasePopup;
}

namespace Match3::Cheat {

class GameCheat : public tilematch::ModeCheat {
public:
    void Describe(Fields& f) override;

    static Ref<GameCheat> Ins() { return instance; }

    void CheatReset();
    void CheatPiggyTime();
    void CheatDailyPuzzle();
    void ShowCheatInput(const Ref<Node>& node);

private:
    void OnCreate() override;
    void OnDestroy() override;
    // S closes the running tutorial step, P opens a level chest, O the level's star burst.
    void Keys() override;
    // A running tutorial step closes first.
    void Win() override;
    void TimeUp() override;
    int TutorialEndLevel() const override;
    void SkipTo(int level) override;

    static inline Ref<GameCheat> instance;
};

// An in-level button that wins at once.
class CheatWinInGame : public Component {
public:
    void Describe(Fields& f) override;
    void CheatWin();

private:
    void OnStart() override;
};

// Closes its popup, when it sits on one, and opens or closes the panel.
class UIGameCheatButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button;
    Ref<zelto::BasePopup> popup;

private:
    void OnCreate() override;
    void OnStart() override;
};

// Toggles a container of cheats.
class UICheatButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button;
    Ref<Node> cheatContainer;

private:
    void OnStart() override;
};

// Freezes the game's time and lets it go again at `timeScale`.
class UITimeScaleCheatButton : public Component {
public:
    void Describe(Fields& f) override;
    // A stop holds the level only: once it has ended, the ladder and the popups after it run in game time again.
    static void ReleaseStopAfterLevel(bool levelEnded);

    Ref<Button> button;
    float timeScale = 1;

private:
    void OnCreate() override;
    void Toggle();

    // The scale a stop gives back; 0 while no stop holds.
    static inline float stoppedFrom = 0;
};

// Moves dependent currencies along with its own, each by the same amount plus `differenceValue`.
class UICheatCurrencyButtonExt : public UICheatCurrencyButton {
public:
    void Describe(Fields& f) override;
    bool SetValue() override;

    std::vector<int> userCurrencyDepends;
    int differenceValue = 0;
};

// Sets or adds a player stat: the field's whole number, or `value` while it is empty.
class UICheatPropertyButton : public Component {
public:
    void Describe(Fields& f) override;
    virtual void SetValue();

    int userStatId = 0;
    int value = 0;
    bool isOverride = false;
    Ref<TextField> inputField;
    Ref<Label> nameText;
    Ref<Button> button;
    int cheatValue = 0;

protected:
    void Apply(int statId, int amount) const;

private:
    void OnCreate() override;
    void OnStart() override;
};

// Moves dependent stats along, each by the same amount plus `differenceValue`.
class UICheatPropertyButtonExt : public UICheatPropertyButton {
public:
    void Describe(Fields& f) override;
    void SetValue() override;

    std::vector<int> userStatDepends;
    int differenceValue = 0;
};

} // namespace Match3::Cheat
