// The mode's sounds. For now it names what would play and stays silent: the mode has no sounds of its own yet.
#pragma once

#include <string_view>

namespace tevrinquass::SoundManager {

inline void PlaySfx(std::string_view /*name*/) {}
inline void PlayBGMusic() {}
inline void StopInGameMusic() {}

} // namespace tevrinquass::SoundManager
