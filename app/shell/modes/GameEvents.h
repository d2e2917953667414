// The app-wide news that a mode is being entered or left.
#pragma once

#include "app/shell/modes/GameModeEnum.h"
#include "engine/core/Event.h"

namespace tevrinquass::GameEvents {

// With the mode to go to; Deal is home.
inline Event<GameModeEnum> onChangeGameMode;

} // namespace tevrinquass::GameEvents
