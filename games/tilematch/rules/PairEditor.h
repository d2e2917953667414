// The pair mode's segment editor in numbers: the layer a new tile takes on the grid and whether a tile is covered.
// A tile covers two grid steps each way, so two tiles overlap when they lie at most one step apart in x and in z.
#pragma once

#include <span>

#include "engine/core/maths/Vectors.h"

namespace Ziriz2 {

// The highest layer among the places that overlap the cell (x, z); -1 when none does.
int TopLayer(std::span<const Vec3> places, float x, float z);
// Whether a tile one layer above `place` overlaps it: such a tile can't be removed, and a player can't reach it.
bool IsCovered(std::span<const Vec3> places, Vec3 place);

} // namespace Ziriz2
