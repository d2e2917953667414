// The groups that sounds play on and the parameters, in decibels, that turn them up and down:
// content/audio/main.mixer.yaml.
#pragma once

#include <string_view>

inline namespace engine {

namespace Mixer {

// This level, and any below it, is silence.
inline constexpr float SilentDecibels = -80;

// Where a clip plays unless it is given a group.
inline constexpr std::string_view MusicGroup = "Music";
inline constexpr std::string_view SfxGroup = "Sfx";

// A parameter that the mixer doesn't have reads as 0 and ignores writes.
float Parameter(std::string_view name);
void SetParameter(std::string_view name, float decibels);

bool HasGroup(std::string_view group);
// The factor on the volume of whatever plays on the group, with that of the groups above it.
float Gain(std::string_view group);

} // namespace Mixer
} // namespace engine
