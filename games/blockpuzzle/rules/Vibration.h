// How long the phone buzzes for each kind of feedback.
#pragma once

#include <cstdint>

namespace tevrinquass {

enum class VibrateType : int32_t { Light, Medium, Heavy, Success, Failure, Selection };

// Milliseconds: 30, 60, 120, 80, 150 and 20 by kind; 50 for any other value.
int64_t VibrationMilliseconds(VibrateType type);

} // namespace tevrinquass
