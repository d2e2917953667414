#include "framework/ui/tutorial/UITutorialFocus.h"

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/SceneFields.h"
#include "framework/ui/tutorial/TutorialAsset.h"

namespace zelto {

REGISTER_CLASS(UITutorialFocus);

void UITutorialFocus::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("lockTouchMask", lockTouchMask);
    f.Required("unmaskedNode", unmaskedNode);
    f.Optional("dim", dim);
    f.Optional("zoomIn", zoomIn);
    f.Optional("zoomDuration", zoomDuration);
    f.Optional("zoomEase", zoomEase);
    f.Optional("padding", padding);
}

void UITutorialFocus::SetStepConfig(const TutorialStep* step) {
    if (!step) return;
    zoomIn = !step->skipZoomIn;
    showMaskedFocus = !nonForce && (!step->showHandFocus || step->showMaskedFocus);
    useOverridedPadding = step->overridePadding;
    overridedPadding = step->zoomPadding;
    usePositionOffset = step->overridePosOffset;
    positionOffset = Vec3(step->zoomPosOffset, 0);
    useAnchorPosOffset = step->overrideAnchorPosOffset;
    anchorPosOffset = step->zoomAnchorPosOffset;
}

void UITutorialFocus::FocusToTarget(const Node& target) {
    Node& node = GetNode();
    node.SetPivot(target.Pivot());
    node.SetLocalScale(target.LocalScale());
    node.SetPosition(Canvas::MatchPosition(target, *node.Parent()));
    // In the canvas's units, not the world's: the cut-out then moves as far off its target on every display.
    if (usePositionOffset) node.SetLocalPosition(node.LocalPosition() + positionOffset);
    ZoomTo(target.Size() + (useOverridedPadding ? overridedPadding : padding));
    Reveal(!nonForce);
}

void UITutorialFocus::FocusToPosition(Vec2 position, Vec2 size) {
    Node& node = GetNode();
    node.SetPivot(Vec2(0.5f));
    node.SetLocalScale(1);
    node.SetAnchoredPosition(useAnchorPosOffset ? position + anchorPosOffset : position);
    ZoomTo(size);
    Reveal(true);
}

void UITutorialFocus::ZoomTo(Vec2 size) {
    zoom.Kill();
    lockTouchMask->raycastTarget = zoomIn;
    GetNode().SetSizeDelta(zoomIn ? Canvas::RootOf(GetNode())->GetNode().Size() : size);
    if (!zoomIn) return;
    zoom = Tween::SizeDelta(this, size, zoomDuration).Ease(zoomEase).EnginesOwn().OnComplete(this, [this] {
        lockTouchMask->raycastTarget = false;
    });
}

void UITutorialFocus::Reveal(bool active) {
    if (active) {
        unmaskedNode->SetActive(true);
        SetActive(true);
    }
    Graphic& frame = *unmaskedNode->Get<Graphic>();
    frame.SetColor(frame.GetColor().WithAlpha(showMaskedFocus ? 1 : 0));
    // The shade and its frame are together what shows the cut-out, drawn apart as the shade lies under the hole's
    // mask: a step without the masked focus fades both, and leaves the screen in view under the hand and the
    // instruction's own overlay.
    if (dim) {
        if (!dimAlpha) dimAlpha = dim->GetColor().a;
        dim->SetColor(dim->GetColor().WithAlpha(showMaskedFocus ? *dimAlpha : 0));
    }
}

void UITutorialFocus::Hide() {
    unmaskedNode->SetActive(false);
    SetActive(false);
}

} // namespace zelto
