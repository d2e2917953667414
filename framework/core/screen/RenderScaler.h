// When it starts, lowers the resolution of what the cameras draw on a screen wider than the design's.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/maths/Size.h"

namespace zelto {

class RenderScaler : public Component {
public:
    // From 0.88 to 1.
    float CalculateRenderScale() const;

    void Describe(Fields& f) override;

private:
    void OnStart() override;

    Size designSize{750, 1334};
};

} // namespace zelto
