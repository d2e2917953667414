/*
 * Sets the render scale once from the widths alone; the heights play no part.
 */
#include "framework/core/screen/RenderScaler.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Screen.h"

namespace zelto {

REGISTER_CLASS(RenderScaler);

void RenderScaler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("designSize", designSize);
}

float RenderScaler::CalculateRenderScale() const {
    constexpr float LeastRatio = 0.6f;
    constexpr float BaseScale = 0.7f;
    // A screen 1000 wide gives 0.75 and a scale of 0.925; one 1500 wide gives 0.5, raised to 0.6,
    // and 0.88.
    return Lerp(BaseScale, 1.0f, Clamp(designSize.width / Screen::Size().x, LeastRatio, 1));
}

void RenderScaler::OnStart() {
    Screen::SetRenderScale(CalculateRenderScale());
}

} // namespace zelto
