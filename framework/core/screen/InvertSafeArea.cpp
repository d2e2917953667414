/*
 * Follows a SafeArea above it and, each time that applies, sets this node's offsets to cancel the
 * panel's anchors.
 */
#include "framework/core/screen/InvertSafeArea.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(InvertSafeArea);

void InvertSafeArea::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("squareRatio", squareRatio);
    f.Optional("parentSafeArea", parentSafeArea);
}

void InvertSafeArea::OnCreate() {
    if (!parentSafeArea) parentSafeArea = GetNode().GetInParents<SafeArea>();
}

void InvertSafeArea::OnStart() {
    // Applied once by hand as well, since an area set before this handler was added would be
    // missed.
    parentSafeArea->onApplied.Add(this, &InvertSafeArea::Apply);
    Apply();
}

void InvertSafeArea::Apply() {
    const Node& panel = parentSafeArea->GetNode();
    // A panel 900 high between anchors 0.05 and 0.95 gives a whole of 1000, so the offsets are -50
    // and 50.
    const Vec2 whole = panel.Size() / (panel.AnchorMax() - panel.AnchorMin());

    Node& node = GetNode();
    if (!squareRatio) node.SetAnchors(Vec2(0), Vec2(1));
    node.SetOffsets(parentSafeArea->ApplyBottom() ? -whole * panel.AnchorMin() : node.OffsetMin(),
                    parentSafeArea->ApplyTop() ? whole * (1.0f - panel.AnchorMax()) : node.OffsetMax());
    if (squareRatio) node.SetSizeDelta(node.SizeDelta() + Vec2(node.Size().y, 0));
}

} // namespace zelto
