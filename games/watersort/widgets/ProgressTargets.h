// Parts that follow a progress bar: one switches an object on or off against a value, one slides its own rectangle
// along a line.
#pragma once

#include "engine/ui/progress/ProgressTarget.h"

namespace CoreKavo {

enum class ProgressCompareType { Greater = 0, GreaterOrEqual = 1, Less = 2, LessOrEqual = 3, Equal = 4 };

class ProgressTargetActiveExt : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;
    void Describe(Fields& f) override;

    // Equal is equal to a millionth of the larger value.
    static bool Compare(float p, float v, ProgressCompareType type);

    Ref<Node> target;
    float compareValue = 0.5f;
    ProgressCompareType compareType = ProgressCompareType::GreaterOrEqual;
};

class ProgressTargetTransformExt : public ProgressTarget {
public:
    void UpdateTarget(const ProgressBar& bar) override;
    void Describe(Fields& f) override;

    // Must be set for the target to act; the rectangle moved is the component's own.
    Ref<Node> Transform;
    Vec2 startPoint{0};
    Vec2 endPoint{0};
};

} // namespace CoreKavo
