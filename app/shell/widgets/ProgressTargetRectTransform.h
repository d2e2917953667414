// Scales, moves and resizes a node with a bar's progress.
#pragma once

#include "engine/ui/progress/ProgressTarget.h"

class ProgressTargetRectTransform : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;
    // Takes the target's present pose as that of no progress.
    void OnResetData();

    void Describe(Fields& f) override;

private:
    Node& Target() const { return target ? *target : GetNode(); }

    Ref<Node> target;
    Vec2 sizeBy{0};
    float scaleBy = 0;
    Vec2 moveBy{0};
    Vec3 startScale{1};
    Vec2 startPosition{0};
    Vec2 startSize{1};
};
