// The clamp of amounts.
#pragma once

#include <algorithm>
#include <cstdint>

namespace MathExt {

// Where the bounds cross, `max` wins; the engine's Clamp lets `min` win for a low value.
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    return std::min(std::max(value, min), max);
}

} // namespace MathExt
