/*
 * Publishes the live instance and clears entry flags on creation, since static flags outlive the
 * component.
 */
#include "games/blockpuzzle/board/TQManager.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace tevrinquass {

REGISTER_CLASS(TQManager);

void TQManager::OnCreate() {
    instance = this;
    MilestoneViewFromMainMenu = false;
    InMenuToGameplay = false;
    ContinueProgress = false;
    UseLevelTest = false;
    const zelto::ProfileConfig* profile = zelto::GlobalConfig::Ins()->SelectedProfile();
    // Cheats stay off when no profile is selected.
    EnableCheat = profile && profile->cheatEnabled;
}

} // namespace tevrinquass
