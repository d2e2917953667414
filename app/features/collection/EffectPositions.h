// Where the boost effect's pictures pop up.
#pragma once

#include <vector>

#include "engine/core/maths/Rect.h"

namespace Feature::Collection {

// One to each cell of a grid around `focus`, jittered and shuffled. The grid shifts to stay `padding` inside
// `container`.
std::vector<Vec2> GenerateEvenRandomPositions(int count, Vec2 focus, const Rect& container, Vec2 spawnAreaSize,
                                              float padding);

} // namespace Feature::Collection
