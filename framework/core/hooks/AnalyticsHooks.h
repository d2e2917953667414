// What the player data reports to analytics, which lies on a higher floor and fills these in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace zelto {

struct AnalyticsHooks {
    // The amount, the currency's name, the source and the source's content.
    using CurrencyReport = Callback<int64_t, const std::string&, const std::string&, const std::string&>;

    static inline CurrencyReport onEarnCurrency;
    static inline CurrencyReport onSpendCurrency;
    // The name and the value.
    static inline Callback<const std::string&, const std::string&> setUserProperty;
    // The total play time in seconds, every frame.
    static inline Callback<double> setLifeTime;
    static inline Callback<> onFirstLoginDay;
};

} // namespace zelto
