// The cubic curve that a gem flies along to its counter.
#pragma once

#include "engine/core/maths/Vectors.h"

namespace tevrinquass {

// (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3, with t as given (not clamped).
Vec3 CalculateBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

} // namespace tevrinquass
