#include "games/blockpuzzle/board/TQManager.h"

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/blockpuzzle/board/SoundManager.h"

namespace tevrinquass {

REGISTER_CLASS(TQManager);

void TQManager::OnCreate() {
    instance = this;
    MilestoneViewFromMainMenu = false;
    InMenuToGameplay = false;
    ContinueProgress = false;
    UseLevelTest = false;
    const zelto::ProfileConfig* profile = zelto::GlobalConfig::Ins()->SelectedProfile();
    EnableCheat = profile && profile->cheatEnabled;
    // The stored switches, as the mode opens.
    SoundManager::SetMusicEnabled(UserProperty::MusicOn());
    SoundManager::SetSfxEnabled(UserProperty::SfxOn());
}

} // namespace tevrinquass
