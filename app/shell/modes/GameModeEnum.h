// The app's games. Saves and quests hold these numbers.
#pragma once

#include <array>

enum class GameModeEnum { Deal, TevrinQuass, HZ, Match3, Match, ZMR, WaterSort };

inline constexpr std::array AllGameModes{GameModeEnum::Deal,     GameModeEnum::TevrinQuass, GameModeEnum::HZ,
                                         GameModeEnum::Match3,   GameModeEnum::Match,       GameModeEnum::ZMR,
                                         GameModeEnum::WaterSort};

// A mode's row of a table that is written in the order above. Null for a number that is no mode.
template <class Row>
const Row* RowOfMode(const std::array<Row, AllGameModes.size()>& table, GameModeEnum mode) {
    const auto index = static_cast<size_t>(mode);
    return index < table.size() ? &table[index] : nullptr;
}
