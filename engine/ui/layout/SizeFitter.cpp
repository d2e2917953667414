/*
 * Sizes a node, on each axis that has a fit mode, to the minimum or preferred size that Layout
 * measures for it. FittedSize tells a parent layout that result in advance, without resizing the
 * node.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/Layout.h"

inline namespace engine {

REGISTER_CLASS(SizeFitter);

float SizeFitter::FittedSize(const Node& node, Axis axis) {
    const Ref<SizeFitter> fitter = node.Get<SizeFitter>();
    // Without an enabled fitter, or on an unconstrained axis, the node's present size is the
    // answer.
    const bool fits = fitter && fitter->IsEnabled() && fitter->ModeFor(axis) != FitMode::Unconstrained;
    return fits ? fitter->WantedSize(axis) : node.Size()[IndexOf(axis)];
}

void SizeFitter::Describe(Fields& f) {
    LayoutController::Describe(f);
    f.Optional("horizontalFit", horizontalFit);
    f.Optional("verticalFit", verticalFit);
}

void SizeFitter::Arrange(Axis axis) {
    if (ModeFor(axis) != FitMode::Unconstrained) SetOwnSize(axis, WantedSize(axis));
}

float SizeFitter::WantedSize(Axis axis) const {
    const LayoutSize size = Layout::Measure(GetNode(), axis);
    return ModeFor(axis) == FitMode::MinSize ? size.min : size.preferred;
}

} // namespace engine
