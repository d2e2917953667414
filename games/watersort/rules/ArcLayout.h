// Places along an arc: a row centred on x = 0 whose middle stands at the arc's height and whose ends stand at 0.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"

namespace CoreKavo {

// A sharpness below 1 flattens the top and steepens the ends. A single place stands at (0, arcHeight).
std::vector<Vec3> ArcPlaces(int count, float spacing, float arcHeight, float arcSharpness, bool invertArc);

} // namespace CoreKavo
