// Turns a glyph's outline into the distances that the text shaders draw from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/maths/Vectors.h"

namespace bake {

// A straight piece of a closed outline, in pixels from the top left.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

// Each pixel's distance from the outline, top row first: 0 at `spread` pixels outside, 255 as far inside.
std::vector<std::uint8_t> DistanceField(std::span<const OutlineEdge> outline, int width, int height, float spread);

} // namespace bake
