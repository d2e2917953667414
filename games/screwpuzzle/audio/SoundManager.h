// The mode's music and sounds, by name. It names what would play and stays silent: the sound bank comes with the
// mode's audio.
#pragma once

#include <string_view>

namespace HZ::SoundManager {

inline void OnSplashViewShow() {}
inline void OnGameLoadComplete() {}
inline void OnExitGame() {}
inline void PlayMenuMusic() {}
inline void StopMenuMusic() {}
inline void PlayGameplayMusic() {}
inline void StopGameplayMusic() {}
inline void PlaySound(std::string_view /*name*/) {}
inline void RepeatSound(std::string_view /*name*/) {}
inline void StopSound(std::string_view /*name*/) {}

} // namespace HZ::SoundManager
