// How a group of store packages or rewarded-ad offers renews.
#pragma once

#include "framework/core/definitions/records/PeriodConfig.h"

namespace zelto {

enum class LimitType { Unlimit, ByAmount };

struct LimitConfig {
    void Describe(Fields& f);

    LimitType type = LimitType::Unlimit;
    int value = -1;
};

struct RefreshConfig {
    void Describe(Fields& f);

    bool enabled = false;
    LimitConfig limit; // how many packages a renewal offers
    PeriodConfig period;
};

} // namespace zelto
