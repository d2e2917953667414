// Marks its node as one control point of a CatmullRomSpline.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class Point : public Component {
public:
    // In the world. With noise, it is another one each time.
    Vec3 GetPosition() const;
    float Distance(const Point& point) const;

    void Describe(Fields& f) override;

private:
    float Noise(bool onThisAxis) const;

    bool useNoise = false;
    float noiseRadius = 0;
    bool noiseX = false;
    bool noiseY = false;
    bool noiseZ = false;
};

} // namespace zelto
