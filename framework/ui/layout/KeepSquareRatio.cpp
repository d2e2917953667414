/*
 * Sets one side of the node from the canvas's length on the other axis, at the start and on each
 * resize.
 */
#include "framework/ui/layout/KeepSquareRatio.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(KeepSquareRatio);

void KeepSquareRatio::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("isHorizontalScreen", isHorizontalScreen);
}

void KeepSquareRatio::OnResize() {
    Node& node = GetNode();
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    // A resize caused by the lines below ends here instead of recursing.
    if (selfApply || !canvas) return;

    selfApply = true;
    const Vec2 canvasSize = canvas->GetNode().Size();
    const Vec2 own = node.SizeDelta();
    // On a 1920 by 1080 canvas with isHorizontalScreen, y becomes 1920 and x is kept.
    node.SetSizeDelta(isHorizontalScreen ? Vec2(own.x, canvasSize.x) : Vec2(canvasSize.y, own.y));
    node.SetAnchoredPosition(Vec2(0));
    selfApply = false;
}

} // namespace zelto
