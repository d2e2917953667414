// The draw board apart from pictures: where the pairs stand, and whether a stroke may go on.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"
#include "games/colourchain/fx/FxRules.h"

namespace ZMR {

// In x and y: touching end points cross; parallel and collinear segments never do.
bool AreSegmentsIntersecting(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// A point inside the area, `padding` in from its edges.
Vec2 GetRandomPos(const Rect2& area, float padding, RandomStream& random);

// `count` points inside the area, `padding` in from its edges, each at least `minDistance` from the others where a
// few draws find room; a point that finds none keeps its last draw.
std::vector<Vec2> PlacePawns(const Rect2& area, size_t count, float padding, float minDistance, RandomStream& random);

// A stroke from `last` to `next` stays inside the area and crosses no segment of a finished line.
bool IsMoveValid(const Rect2& area, Vec2 last, Vec2 next, const std::vector<std::vector<Vec2>>& finishedLines);

} // namespace ZMR
