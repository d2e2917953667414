// One state of a deal game's screen. docs/deal.md has the order in which they follow each other.
#pragma once

#include <variant>

#include "engine/scene/Component.h"
#include "games/deal/rules/DealTypes.h"

class CaseInGame;
class GameManager;
class SoundPlayerManager;

enum class EnterMode { Normal, UndoWindow };

// What a switch hands to the new phase: how to enter the selection, the case to open, the value to strike, or whom to
// tell when the top-up has been shown.
using PhaseParams = std::variant<std::monostate, EnterMode, Ref<CaseInGame>, int, Callback<>>;

bool IsUndoWindow(const PhaseParams& params);

// Whatever leads on to another phase runs as a routine of the phase, so that leaving the game can stop it.
class GamePhase : public Component {
public:
    // The controller has found it. It may be inactive, so this is where it subscribes.
    virtual void OnRegistered() {}

    virtual void Show() { SetActive(true); }
    virtual void ShowWithParams(const PhaseParams& params) {}
    virtual void Hide() { SetActive(false); }
    // A game is being torn down.
    virtual void ResetPhase() {}

    void Describe(Fields& f) override;

    Phase phase = Phase::COUNT;

protected:
    static GameManager& Game();
    static SoundPlayerManager& Sounds();
};
