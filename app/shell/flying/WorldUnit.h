// Lets a motion that is measured in the cameras' world look the same on an overlay, whose world is pixels.
#pragma once

#include "engine/scene/Node.h"

// The length of one such unit, in the node's world.
float WorldUnit(const Node& node);
// Up to that many units either way, on x and on y.
Vec3 RandomScatter(const Node& node, float units);
