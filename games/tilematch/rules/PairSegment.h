// A pair-mode segment in numbers: the tile id of each detail drawn from the saved pool, where a placed tile stands,
// when each tile lands, how long the segment waits to start, and what a level entry and a time-up do.
#pragma once

#include <span>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "games/tilematch/rules/TilePool.h"

namespace Ziriz2 {

using Match3::DetailTile;

// The tile id of each detail, in order. A detail of -1 takes the pool entry at a running place that moves on by one
// with every detail and starts again at 1 past the pool's end; from there it steps on, wrapping, to the first id that
// the segment names nowhere itself and that is unlocked (`unlocked` none: every id, as in the daily puzzle). When no
// id qualifies the entry where the search began is taken. The pool is never reshuffled. -1 for an empty pool.
std::vector<int> DrawSegmentTiles(std::span<const DetailTile> details, std::span<const int> pool,
                                  const std::vector<int>* unlocked);

// The local place of a placed tile whose `listPos` entry is `p` (grid steps, layer).
Vec3 PlacedLocalPosition(Vec3 p);

// The screen's edges, as the basket markers give them, in world units.
struct ScreenEdges {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

// A placed tile's wait before it flies to its place: rows near the bottom and tiles near the left land first.
float PlacedSpawnDelay(Vec3 orgPos, const ScreenEdges& screen, float verticalDuration, float horizontalDuration);
// When a placed segment's play begins after its tiles start.
float PlacedPlayDelay(float horizontalDuration, float verticalDuration, float spawnSpeed);

// The wait before a segment starts: the first waits the loading time too, or 0.2 while the new player's tutorial
// runs.
float SegmentStartWait(bool firstSegment, float waitPlayDuration, bool tutorialDone, float loadingDuration);

// Whether entering a level takes a life: always, restarts too, unless the protection timer still runs.
bool EntryTakesLife(double protectionSecondsLeft);

} // namespace Ziriz2
