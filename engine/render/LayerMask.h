// A choice among the 32 layers of nodes, all of them by default; content writes it as a list of layer numbers.
#pragma once

#include <cstdint>

#include "engine/content/ScalarCodecs.h"

inline namespace engine {

struct LayerMask {
    static constexpr int LayerCount = 32;

    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

DECLARE_CODEC(LayerMask);

} // namespace engine
