// The money ladders of the games that climb them: the first free, the second after an ad, the others bought. Saves
// and the "MoneyMode" sounds hold their numbers.
#pragma once

#include <cstdint>

enum class MoneyModeEnum : int32_t { M500K, M1M, M5M, M10M };
inline constexpr int kMoneyModes = 4;
