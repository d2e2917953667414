// Clamping of 64-bit integers.
#pragma once

#include <algorithm>
#include <cstdint>

namespace MathExt {

// The larger of `min` and `value`, then the smaller of that and `max`: `max` when the two ends are the wrong way round,
// where the engine's Clamp gives `min`.
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    return std::min(std::max(min, value), max);
}

} // namespace MathExt
