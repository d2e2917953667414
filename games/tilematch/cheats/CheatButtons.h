// The small developer buttons both matching modes use: one opens or closes the mode's panel, one a container of
// cheats, one stops the game's time and lets it go again, and the currency and stat buttons that move dependent
// values along with their own. Each mode gives them its own names over these. None of them acts unless the app's
// cheat switch is on.
#pragma once

#include <vector>

#include "app/shell/developer/UICheatCurrencyButton.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
class TextField;
} // namespace engine
namespace zelto {
class BasePopup;
}

namespace tilematch {

class ModeCheat;

namespace Cheat {

// Whether the app's cheat switch is on.
bool CheatsOn();

// Closes its popup, when it sits on one, and opens or closes the mode's panel.
class UIGameCheatButton : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Button> button;
    Ref<zelto::BasePopup> popup;

protected:
    // The mode's live panel, if any.
    virtual ModeCheat* Panel() const = 0;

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

// Sets or adds a player stat: the field's whole number, or `value` while it is empty. False, with nothing changed, when
// the field holds no whole number.
class UICheatPropertyButton : public Component {
public:
    void Describe(Fields& f) override;
    virtual bool SetValue();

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
    bool SetValue() override;

    std::vector<int> userStatDepends;
    int differenceValue = 0;
};

} // namespace Cheat
} // namespace tilematch
