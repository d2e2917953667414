// The outlines of a sprite's opaque pixels: the edge of each solid part and of each hole in it, as closed paths in the
// units of an Image of the sprite at its native size, about its centre.
#pragma once

#include "engine/physics/ConvexPieces2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

inline namespace engine {

// Alpha above `threshold` is solid; the staircase of pixel edges is smoothed to within `tolerance` pixels.
std::vector<Path2D> TraceOutline(const Bitmap& bitmap, Vec2 size, int threshold = 128, float tolerance = 1.5f);
// Traced once for each sprite and kept.
const std::vector<Path2D>& SpriteOutline(const Sprite& sprite);

} // namespace engine
