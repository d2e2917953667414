// The timed ways into each mini-game and home again: its loading popup, the change of mode, then its menu.
#pragma once

#include "app/shell/modes/GameModeEnum.h"

namespace GameModeNavigator {

// Does nothing for the deal game. Whether the mode is to be offered is the caller's question.
void GoTo(GameModeEnum mode);
// Back to the deal game's menu, `after` seconds from now on the unscaled clock. The mode's screens take no more taps
// from the call on.
void GoHomeFrom(GameModeEnum mode, float after = 0);

} // namespace GameModeNavigator
