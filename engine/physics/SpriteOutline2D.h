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
// Starts tracing these sprites on a thread of its own, for outlines that are wanted a little later and would take a
// frame's worth of time to trace in one: their pages are read there too. SpriteOutline then takes what it traced,
// waiting for the rest. Those traced already, and those of a page not read from a file, are left to SpriteOutline.
void TraceOutlinesAhead(const std::vector<Sprite>& sprites);

} // namespace engine
