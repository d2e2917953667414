/*
 * Gives a node's position, moved on each noisy axis by a fresh random offset.
 */
#include "framework/core/splines/Point.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(Point);

void Point::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("useNoise", useNoise);
    f.Optional("noiseRadius", noiseRadius);
    f.Optional("noiseX", noiseX);
    f.Optional("noiseY", noiseY);
    f.Optional("noiseZ", noiseZ);
}

Vec3 Point::GetPosition() const {
    return GetNode().Position() + Vec3{Noise(noiseX), Noise(noiseY), Noise(noiseZ)};
}

// Measures between the bare node positions, so noise plays no part in it.
float Point::Distance(const Point& point) const {
    return glm::distance(GetNode().Position(), point.GetNode().Position());
}

// An axis moves when both the common switch and its own flag are set.
float Point::Noise(bool onThisAxis) const {
    return useNoise && onThisAxis ? Random::Effects().Range(-noiseRadius, noiseRadius) : 0;
}

} // namespace zelto
