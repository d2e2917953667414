// The mode's sounds. For now it names what would play and stays silent: the mode has no sounds of its own yet.
#pragma once

#include <array>
#include <string_view>

namespace tevrinquass::SoundManager {

// The combo sound of each step of a combo, the last one repeating.
inline constexpr std::array<std::string_view, 8> comboScoreFXs{"combo1", "combo2", "combo3", "combo4",
                                                               "combo5", "combo6", "combo7", "combo8"};

inline void PlaySfx(std::string_view /*name*/) {}
inline void PlayBGMusic() {}
inline void StopInGameMusic() {}

} // namespace tevrinquass::SoundManager
