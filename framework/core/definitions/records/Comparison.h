// A comparison of a stat or a currency with a constant.
#pragma once

#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

enum class CompareFunc { None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };

struct ComparableValueInt {
    void Describe(Fields& f);
    // Whether "statValue <compareType> value" holds. The caller reads the stat that `contentId` names.
    bool Compare(int statValue) const;

    int contentId = NoId;
    CompareFunc compareType = CompareFunc::Equal;
    int value = 0;
};

} // namespace zelto
