/*
 * Once created, turns on its canvas's own sorting and gives it the described layer name and order;
 * without a canvas it does nothing.
 */
#include "games/screwpuzzle/effects/CanvasExt.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

namespace HZ {

REGISTER_CLASS(CanvasExt);

void CanvasExt::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("sortingLayerName", sortingLayerName);
    f.Optional("sortingOrder", sortingOrder);
}

void CanvasExt::OnCreate() {
    canvas = Get<Canvas>();
    if (!canvas) return;
    canvas->overrideSorting = true;
    // An unknown name only logs a warning; the order is still applied.
    if (!canvas->sorting.SetLayerName(sortingLayerName)) Log::Warning("No sorting layer named {}", sortingLayerName);
    canvas->sorting.order = sortingOrder;
}

} // namespace HZ
