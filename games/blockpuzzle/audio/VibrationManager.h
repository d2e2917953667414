// The phone's buzz for a kind of feedback, or for a number of milliseconds, while the player's haptics are on.
#pragma once

#include <cstdint>

#include "games/blockpuzzle/rules/Vibration.h"

namespace tevrinquass::VibrationManager {

bool IsEnabled();
void Play(VibrateType type);
void Custom(int64_t milliseconds);
// The same, whatever the switch says.
void PlayAndroid(VibrateType type);
void VibrateAndroid(int64_t milliseconds);

} // namespace tevrinquass::VibrationManager
