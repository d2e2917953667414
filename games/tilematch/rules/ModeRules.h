// Where the two tile-match modes part in the rules of a level: how the pool hands out tiles, what entering a level
// costs and when the time running out ends it. One implementation, chosen by the mode.
#pragma once

#include <span>
#include <vector>

#include "games/tilematch/rules/TilePool.h"

namespace tilematch {

struct ModeRules {
    // From the pool's start for each detail and passing over named ids (the triple mode), or on from detail to
    // detail, wrapping, passing over locked ids too, never reshuffled (the pair mode).
    bool poolSkipsLocked;
    // One life at every entry, a restart too, unless the protection timer runs.
    bool entryTakesLife;
    // Time-up ends the level whatever the state, or only while play is live.
    bool timeUpAlways;
};

inline constexpr ModeRules kMatch3Rules{false, false, false};
inline constexpr ModeRules kZiriz2Rules{true, true, true};

// The tile id of each detail, by the mode's pool draw; `unlocked` none opens every id (the daily puzzle).
std::vector<int> DrawTiles(const ModeRules& mode, std::span<const Match3::DetailTile> details,
                           std::span<const int> pool, const std::vector<int>* unlocked);
bool EntryTakesLife(const ModeRules& mode, double protectionSecondsLeft);
bool TimeUpEnds(const ModeRules& mode, bool inGame);

} // namespace tilematch
