// The pair mode's lose-progress state, which the level-end popup reads: where the player's run of losses stands
// against the remote threshold.
#pragma once

#include "games/tilematch/shell/ShellRules.h"

namespace Ziriz2::CodeUtility {

using ProgressState = tilematch::shell::ProgressState;

// The consecutive losses against "threshold_lose", by default the settings' `threshHoldLose`: above it
// `THRESHOLD`, at it `MAX_ADS`, below it `NORMAL`.
ProgressState GetCurrentLoseProgressState();

} // namespace Ziriz2::CodeUtility
