// The vibration motor. A desktop has none, so a pulse is only announced.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace platform {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

namespace Haptics {

inline Event<HapticType> onPulse;

inline void Play(HapticType type) {
    if (type != HapticType::None) onPulse(type);
}

// A buzz of a number of milliseconds; nothing for none.
inline Event<int64_t> onVibrate;

inline void Vibrate(int64_t milliseconds) {
    if (milliseconds > 0) onVibrate(milliseconds);
}

} // namespace Haptics
} // namespace platform
