// Sizes its node to what the node's group, label or image asks for.
#pragma once

#include "engine/ui/layout/LayoutController.h"

inline namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class SizeFitter : public LayoutController {
public:
    // The size that the node has once its fitter, if it has one, has run.
    static float FittedSize(const Node& node, Axis axis);

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode mode) { Change(horizontalFit, mode); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode mode) { Change(verticalFit, mode); }

    void Describe(Fields& f) override;

protected:
    void Arrange(Axis axis) override;

private:
    FitMode ModeFor(Axis axis) const { return axis == Axis::Horizontal ? horizontalFit : verticalFit; }
    float WantedSize(Axis axis) const;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace engine
