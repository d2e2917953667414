// The mixer's volume parameters, in decibels, by which the player's music and sound switches take effect.
#pragma once

#include <string>

namespace zelto::Soundy {

std::string MusicParam();
std::string SfxParam();
std::string IngameSfxParam();

// Each takes over from a fade of the same parameter that is still running.
void ToMute(const std::string& volumeParam, float duration = 0.5f);
void ToUnmute(const std::string& volumeParam, float duration = 0.5f);

// A running fade goes on.
void SetVolume(const std::string& volumeParam, float volume);
float GetVolume(const std::string& volumeParam);

} // namespace zelto::Soundy
