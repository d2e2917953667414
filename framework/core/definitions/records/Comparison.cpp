/*
 * Tests a stat, as the left operand, against a configured constant.
 */
#include "framework/core/definitions/records/Comparison.h"

#include "engine/content/Fields.h"

namespace zelto {

void ComparableValueInt::Describe(Fields& f) {
    f.Optional("contentId", contentId);
    f.Optional("compareType", compareType);
    f.Optional("value", value);
}

// With LessThan and a `value` of 10, a stat of 9 passes and 10 fails. A default-built comparison
// holds only for a stat of 0.
bool ComparableValueInt::Compare(int statValue) const {
    switch (compareType) {
        case CompareFunc::LessThan:
            return statValue < value;
        case CompareFunc::LessOrEqual:
            return statValue <= value;
        case CompareFunc::Equal:
            return statValue == value;
        case CompareFunc::GreaterOrEqual:
            return statValue >= value;
        case CompareFunc::Greater:
            return statValue > value;
        case CompareFunc::NotEqual:
            return statValue != value;
        // None lands here, so a condition without a comparison passes.
        default:
            return true;
    }
}

} // namespace zelto
