// Which node layers collide with which, for the 2D and the 3D bodies alike: all of them, until told otherwise.
#pragma once

#include "engine/render/LayerMask.h"

inline namespace engine {

namespace PhysicsLayers {

bool Collide(int a, int b);
// Both ways at once.
void SetCollide(int a, int b, bool collide);
// The layers that `layer` collides with.
LayerMask CollidingWith(int layer);
// Goes up with every change, so that a world can refilter what it holds.
int Revision();

} // namespace PhysicsLayers
} // namespace engine
