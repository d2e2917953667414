// Convex pieces as the world's polygons.
#pragma once

#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/ConvexPieces2D.h"

inline namespace engine {

// Takes the piece into the body's frame; skips one too small for the world to hold.
void AddPolygon(const Path2D& piece, const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& shapes);

} // namespace engine
