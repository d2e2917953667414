// The cash-streak run under way in a matching mode, as a level's set-up reads it: the tier, the rung, and the tier's
// custom level lists.
#pragma once

#include <string>
#include <vector>

#include "app/shell/modes/GameModeEnum.h"
#include "games/tilematch/rules/LevelPick.h"

namespace tilematch {

// `sequences` holds the tier's lists, which the run's span points into; it must outlive the run.
Match3::StreakRun CurrentStreakRun(GameModeEnum mode, std::vector<std::string>& sequences);

} // namespace tilematch
