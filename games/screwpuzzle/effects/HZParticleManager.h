// The mode's world particles: the touch spark, the screw's dust, the cash bursts. They come with the mode's effects;
// until then a request plays nothing.
#pragma once

#include "engine/core/maths/Vectors.h"

namespace HZ::HZParticleManager {

inline void PlayTouchParticle(Vec2 /*screen*/) {}
inline void PlayScrewParticle(Vec2 /*world*/) {}

} // namespace HZ::HZParticleManager
