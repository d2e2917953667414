// The least that one of the player's stats must be.
#pragma once

#include <cstdint>

#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

struct StatRequireDetail {
    void Describe(Fields& f);
    bool Satify(int64_t statValue) const { return statValue >= value; }

    int statId = NoId;
    int64_t value = 1;
};

} // namespace zelto
