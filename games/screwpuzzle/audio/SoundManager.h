// The mode's music and sounds: one music track whose loudness follows the screen, the effects by name, and the
// reward-paid sound. The host's voice is MC.
#pragma once

#include <string_view>

namespace HZ::SoundManager {

inline constexpr std::string_view kDatabase = "HZ";
inline constexpr std::string_view kMusic = "hz-music";
// The reward-paid sound.
inline constexpr std::string_view onShowAdsCompleteSfx = "hz-reward";

// The mixer's decibels for a linear volume.
float GetAudioMixerVolume(float volume);

void OnSplashViewShow();
void OnGameLoadComplete();
void OnExitGame();
void PlayMenuMusic();
void StopMenuMusic();
void PlayGameplayMusic();
void StopGameplayMusic();
// Stores the player's music switch and plays or quiets the music for the screen.
void SetMusicVolume(bool on);
void PlaySound(std::string_view name);
void RepeatSound(std::string_view name);
void StopSound(std::string_view name);
void PlayShowRewardAdsFinishVfx();
// The music track is playing.
bool IsMusicPlaying();

} // namespace HZ::SoundManager
