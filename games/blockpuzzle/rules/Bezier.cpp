/*
 * Weights the four control points directly, so t 0 gives p0 and t 1 gives p3.
 */
#include "games/blockpuzzle/rules/Bezier.h"

namespace tevrinquass {

Vec3 CalculateBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace tevrinquass
