// The vibration motor. A desktop has none, so a pulse is only announced.
#pragma once

#include "engine/core/Event.h"

namespace platform {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

namespace Haptics {

inline Event<HapticType> onPulse;

inline void Play(HapticType type) {
    if (type != HapticType::None) onPulse(type);
}

} // namespace Haptics
} // namespace platform
