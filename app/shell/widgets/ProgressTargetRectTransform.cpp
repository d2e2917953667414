/*
 * Places the target by adding the bar's share of each offset to a stored start pose. Because it
 * works from that pose and not from the present one, repeated updates don't add up.
 */
#include "app/shell/widgets/ProgressTargetRectTransform.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(ProgressTargetRectTransform);

void ProgressTargetRectTransform::UpdateTarget(const ProgressBar& bar) {
    const float progress = ProgressOf(bar);
    // A start scale of 1 with `scaleBy` 0.5 gives 1.2 at progress 0.4.
    Target().SetLocalScale(startScale + progress * scaleBy);
    Target().SetAnchoredPosition(startPosition + moveBy * progress);
    Target().SetSizeDelta(startSize + sizeBy * progress);
}

// Call it at zero progress: a pose taken midway already holds part of the offsets, which the next
// update would add again.
void ProgressTargetRectTransform::OnResetData() {
    startScale = Target().LocalScale();
    startPosition = Target().AnchoredPosition();
    startSize = Target().SizeDelta();
}

void ProgressTargetRectTransform::Describe(Fields& f) {
    ProgressTarget::Describe(f);
    f.Optional("target", target);
    f.Optional("sizeBy", sizeBy);
    f.Optional("scaleBy", scaleBy);
    f.Optional("moveBy", moveBy);
    f.Optional("startScale", startScale);
    f.Optional("startPosition", startPosition);
    f.Optional("startSize", startSize);
    f.Action("OnResetData", &ProgressTargetRectTransform::OnResetData);
}
