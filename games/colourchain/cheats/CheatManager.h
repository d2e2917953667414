// The colour chain's debug panel, there only under a profile that allows cheats: jump to a level, set the moves, add
// boosters, finish the wave or the level, lose it, and switch the VIP stat. A field that is no whole number does
// nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
class TextField;
} // namespace engine

namespace ZMR {

// What the panel asks of the level; the game controller installs it.
class ICheatGame {
public:
    virtual ~ICheatGame() = default;

    virtual bool IsIngame() const = 0;
    // Forgets that the level is prepared; while in play, resets it and prepares the saved level again.
    virtual void ReplaySavedLevel() = 0;
    virtual void SetTurn(int moves) = 0;
    virtual void CheatNextWave() = 0;
    virtual void CheatNextLevel() = 0;
    virtual void CheatLoseLevel() = 0;
};

void SetCheatGame(ICheatGame* game);

// The whole decimal number that a field holds, spaces around it allowed; none for anything else.
std::optional<int> WholeNumber(const std::string& text);

class CheatManager : public Component {
public:
    void Describe(Fields& f) override;

    void OnCheatButtonClick();
    void OnCheatVipButtonClick();
    void OnCheatRestartButtonClick();
    void OnCheatLevelButtonClick();
    void OnCheatTurnButtonClick();
    void OnCheatBombButtonClick();
    void OnCheatRocketButtonClick();
    void OnCheatShuffleButtonClick();
    void OnCheatNextWaveButtonClick();
    void OnCheatNextLevelButtonClick();
    void OnCheatLoseButtonClick();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    static std::optional<int> Read(const Ref<TextField>& field);

    Ref<Node> CheatGO;
    Ref<Node> CheatContainer;
    Ref<TextField> LevelInputField, TurnInputField, BombInputField, RocketInputField, ShuffleInputField;
    Ref<Label> levelText;
};

} // namespace ZMR
