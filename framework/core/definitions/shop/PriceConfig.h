// A price in one of the game's currencies.
#pragma once

#include <cstdint>

#include "framework/core/definitions/records/BaseData.h"

namespace zelto {

struct CurrencyDefinition;

struct PriceConfig {
    void Describe(Fields& f);

    const CurrencyDefinition* Currency() const;
    std::string CurrencyName() const;
    std::string ToString() const;
    // Worked out in floats, with halves to even.
    PriceConfig operator*(float factor) const;

    int currencyId = NoId;
    int64_t value = 10; // 0 is free
};

} // namespace zelto
