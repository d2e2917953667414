#include "framework/core/texts/ClockText.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/maths/Numbers.h"

namespace {

std::chrono::milliseconds Length(double seconds) {
    return std::chrono::milliseconds(RoundToInt<int64_t>(std::abs(seconds) * 1000));
}

} // namespace

std::string ToMinuteFormat(double seconds) {
    using namespace std::chrono;
    const hh_mm_ss rest(Length(seconds) % hours(1));
    return fmt::format("{:02}:{:02}", rest.minutes().count(), rest.seconds().count());
}

std::string ToHourFormat(double seconds) {
    using namespace std::chrono;
    const milliseconds length = Length(seconds);
    const days wholeDays = floor<days>(length);
    const hh_mm_ss rest(length - wholeDays);

    const std::string shortClock = ToMinuteFormat(seconds);
    // An hour is 01:00:00, not the 00:00 of a clock that had run out. A time gone by is never an hour or a day long: it
    // shows its minutes and seconds alone.
    if (seconds < 0 || length < hours(1)) return shortClock;
    const std::string clock = fmt::format("{:02}:{}", rest.hours().count(), shortClock);
    return length < days(1) ? clock : fmt::format("{}d {}", wholeDays.count(), clock);
}
