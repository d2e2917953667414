/*
 * Scales distances to the node's root canvas. On an overlay with a scale factor of 1.5 a unit is
 * 150, so a scatter of 4 reaches 600 either way; elsewhere a unit is 1.
 */
#include "app/shell/flying/WorldUnit.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"

namespace {

constexpr float CanvasUnitsPerWorldUnit = 100;

} // namespace

float WorldUnit(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    const bool isOverlay = canvas && canvas->RenderMode() == Canvas::Mode::Overlay;
    return isOverlay ? CanvasUnitsPerWorldUnit * canvas->ScaleFactor() : 1;
}

Vec3 RandomScatter(const Node& node, float units) {
    const float reach = units * WorldUnit(node);
    return {Random::Effects().Range(-reach, reach), Random::Effects().Range(-reach, reach), 0};
}
