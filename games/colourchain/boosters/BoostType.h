// The three boosters of the colour chain: the key of their stock, bars, voice lines and ad placements.
#pragma once

#include <array>
#include <cstdint>

namespace ZMR {

enum class BoostType : uint8_t { BOMB = 0, ROCKET = 1, COLOR_BLAST = 2 };

inline constexpr std::array AllBoostTypes{BoostType::BOMB, BoostType::ROCKET, BoostType::COLOR_BLAST};

} // namespace ZMR
