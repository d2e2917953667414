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

    // These two take the product's id.
    static inline Callback<const std::string&> onIAPPurchaseStart;
    static inline Callback<const std::string&> onIAPPurchaseFailed;
    // The revenue, its currency, the quantity, the product's id and the reward's id.
    static inline Callback<double, const std::string&, int, const std::string&, const std::string&> onIAPPurchased;
    static inline Callback<> onFirstIAPPurchased;
};

} // namespace zelto
