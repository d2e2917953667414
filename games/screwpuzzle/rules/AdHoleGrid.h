// Where a stage's extra holes, locked behind a rewarded ad, go: on a grid of one hole diameter, first inside the zone
// of the configured holes from its top row down, then in rows outside it, above and below in turn.
#pragma once

#include <functional>

#include "engine/core/maths/Vectors.h"

namespace HZ {

// `tryPlace` is asked each grid point in turn (in the board's local units) and places a hole there when the point is
// free, answering whether it did; later points see the holes placed before. Returns how many were placed. Rows end
// at 127 units from the board's origin, so a board with no free point anywhere gets fewer holes, not a hang.
int PlaceAdHoles(Vec2 minZone, Vec2 maxZone, float diameter, int count, const std::function<bool(Vec2)>& tryPlace);

} // namespace HZ
