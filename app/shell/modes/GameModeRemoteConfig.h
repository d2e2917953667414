// Each mode's remote status: below 0 hides it, and the others order the hub's buttons.
#pragma once

#include "app/shell/modes/GameModeEnum.h"

namespace GameModeRemoteConfig {

int GetStatus(GameModeEnum mode);

inline bool IsModeEnabled(GameModeEnum mode) {
    return GetStatus(mode) >= 0;
}

} // namespace GameModeRemoteConfig
