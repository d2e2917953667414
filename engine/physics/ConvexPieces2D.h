// Closed paths read even-odd, cut into convex pieces of at most `maxVertices` corners, each counter-clockwise.
#pragma once

#include <span>
#include <vector>

#include "engine/core/maths/Vectors.h"

inline namespace engine {

using Path2D = std::vector<Vec2>;

std::vector<Path2D> SplitConvex(std::span<const Path2D> paths, int maxVertices = 8);
// Twice the signed area: positive counter-clockwise.
float SignedArea2(std::span<const Vec2> path);
// Drops the points that lie within `tolerance` of the line through their neighbours, keeping the shape's corners.
Path2D Simplify(std::span<const Vec2> closed, float tolerance);

} // namespace engine
