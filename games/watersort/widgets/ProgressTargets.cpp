/*
 * Turns a bar's progress into a node's on or off state, or into a position on a line. Both parts
 * read it with ProgressOf in UpdateTarget and do nothing while their node reference is unset.
 */
#include "games/watersort/widgets/ProgressTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(ProgressTargetActiveExt);
REGISTER_CLASS(ProgressTargetTransformExt);

bool ProgressTargetActiveExt::Compare(float p, float v, ProgressCompareType type) {
    switch (type) {
        case ProgressCompareType::Greater:
            return p > v;
        case ProgressCompareType::GreaterOrEqual:
            return p >= v;
        case ProgressCompareType::Less:
            return p < v;
        case ProgressCompareType::LessOrEqual:
            return p <= v;
        case ProgressCompareType::Equal:
            // The margin grows with the larger value: around 0.5 it is 0.0000005, so 0.5000001 is
            // equal and 0.501 isn't. The tiny floor keeps the margin above zero, without which 0
            // would not equal 0 under the strict comparison.
            return std::abs(v - p) <
                   std::max(1e-6f * std::max(std::abs(p), std::abs(v)), 8 * std::numeric_limits<float>::denorm_min());
    }
    return false;
}

void ProgressTargetActiveExt::UpdateTarget(const ProgressBar& bar) {
    if (!target) return;
    target->SetActive(Compare(ProgressOf(bar), compareValue, compareType));
}

void ProgressTargetActiveExt::Describe(Fields& f) {
    ProgressTarget::Describe(f);
    f.Optional("target", target);
    f.Optional("compareValue", compareValue);
    f.Optional("compareType", compareType);
}

void ProgressTargetTransformExt::UpdateTarget(const ProgressBar& bar) {
    if (!Transform) return;
    const float p = ProgressOf(bar);
    // Progress 0.25 from (0, 0) to (100, 0) gives (25, 0); nothing here clamps it to the line.
    GetNode().SetAnchoredPosition(startPoint + p * (endPoint - startPoint));
}

void ProgressTargetTransformExt::Describe(Fields& f) {
    ProgressTarget::Describe(f);
    f.Optional("Transform", Transform);
    f.Optional("startPoint", startPoint);
    f.Optional("endPoint", endPoint);
}

} // namespace CoreKavo
