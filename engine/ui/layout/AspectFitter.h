// Keeps its node's width and height in one ratio.
#pragma once

#include "engine/ui/layout/LayoutController.h"

inline namespace engine {

class AspectFitter : public LayoutController {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

    // Width over height.
    void SetRatio(float value) { Change(ratio, value); }

    void Describe(Fields& f) override;

private:
    void Arrange(Axis axis) override;
    uint64_t Revision() const override;
    float Width() const;

    Mode mode = Mode::FitInParent;
    float ratio = 1;
};

} // namespace engine
