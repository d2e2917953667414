/*
 * Keeps the running mode and carries a change of it out in one of two ways. SwitchGameMode also
 * enables the nodes and cameras of the new mode and disables the rest, while an event from
 * GameEvents changes the mode and tells the listeners. Both go through TryEnter first, so a
 * refused mode leaves everything as it was.
 */
#include "app/shell/modes/GameModeController.h"

#include "app/shell/DealHooks.h"
#include "app/shell/modes/GameEvents.h"
#include "app/shell/modes/GameModeAsset.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(GameModeController);

void GameModeController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("mode", mode);
    f.Optional("gameModeNodes", gameModeNodes);
    f.Optional("gameModeCameras", gameModeCameras);
}

void GameModeController::OnCreate() {
    // The newest controller wins, and Ins() and CurrentMode() answer from it.
    if (instance) instance->DestroyComponent();
    instance = this;
}

void GameModeController::OnEnable() {
    tevrinquass::GameEvents::onChangeGameMode.Add(this, &GameModeController::OnExternalChangeMode);
}

void GameModeController::OnDisable() {
    tevrinquass::GameEvents::onChangeGameMode.Remove(this);
}

void GameModeController::SwitchGameMode(GameModeEnum newMode) {
    if (!TryEnter(newMode)) return;
    for (const Ref<GameModeNode>& node : gameModeNodes) Switch(*node);
    for (const Ref<GameModeCamera>& camera : gameModeCameras) Switch(*camera);
    // Told last, so that listeners find the scene already switched.
    onGameModeSwitched(mode);
}

void GameModeController::OnExternalChangeMode(GameModeEnum newMode) {
    if (TryEnter(newMode)) onGameModeSwitched(mode);
}

bool GameModeController::TryEnter(GameModeEnum newMode) {
    if (!GameModeAsset::Ins()->IsModeEnable(newMode)) return false;
    mode = newMode;
    // Before the listeners hear of the mode, as one of them may start its own music.
    if (mode != GameModeEnum::Deal) DealHooks::stopBgm();
    return true;
}

void GameModeController::Switch(GameModeObject& object) const {
    if (object.Mode() == mode) {
        object.Enable();
    } else {
        object.Disable();
    }
}
