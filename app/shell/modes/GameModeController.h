// Knows the running mode, switches the scene objects that belong to one, and tells its listeners.
#pragma once

#include <vector>

#include "app/shell/modes/GameModeObject.h"
#include "engine/core/Event.h"

class GameModeController : public Component {
public:
    static Ref<GameModeController> Ins() { return instance; }
    // The deal game while there is no controller.
    static GameModeEnum CurrentMode() { return instance ? instance->mode : GameModeEnum::Deal; }

    GameModeEnum Mode() const { return mode; }
    // Does nothing for a mode that this build doesn't have.
    void SwitchGameMode(GameModeEnum newMode);

    void Describe(Fields& f) override;

    Event<GameModeEnum> onGameModeSwitched;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // The mode brings a scene of its own, so the nodes and cameras stay as they are.
    void OnExternalChangeMode(GameModeEnum newMode);
    bool TryEnter(GameModeEnum newMode);
    void Switch(GameModeObject& object) const;

    static inline Ref<GameModeController> instance;

    GameModeEnum mode = GameModeEnum::Deal;
    std::vector<Ref<GameModeNode>> gameModeNodes;
    std::vector<Ref<GameModeCamera>> gameModeCameras;
};
