/*
 * Gives the phases their common access to the game and the sounds, and ties each one to its phase
 * value through a required field.
 */
#include "games/deal/phases/GamePhase.h"

#include "engine/content/Fields.h"
#include "games/deal/GameManager.h"
#include "games/deal/sound/SoundPlayerManager.h"

// Params that hold another alternative, such as a case or a value, yield a null mode and so false.
bool IsUndoWindow(const PhaseParams& params) {
    const EnterMode* mode = std::get_if<EnterMode>(&params);
    return mode && *mode == EnterMode::UndoWindow;
}

void GamePhase::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("phase", phase);
}

GameManager& GamePhase::Game() {
    return *GameManager::Ins();
}

SoundPlayerManager& GamePhase::Sounds() {
    return *SoundPlayerManager::Ins();
}
