// The date and time: the system's, unless a test has taken it over.
#pragma once

#include "engine/core/time/DateTime.h"

inline namespace engine {

namespace Calendar {

DateTime UtcNow();
// In the player's time zone.
DateTime Now();
DateTime Today();

DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

// Sets the calendar. From here on it follows the frames instead of the system's clock.
void SetUtcNow(DateTime utc);

} // namespace Calendar
} // namespace engine
