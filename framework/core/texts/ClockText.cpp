#include "framework/core/texts/ClockText.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/maths/Numbers.h"

std::string ToHourFormat(double seconds) {
    using namespace std::chrono;
    const milliseconds length(RoundToInt<int64_t>(std::abs(seconds) * 1000));
    const days wholeDays = floor<days>(length);
    const hh_mm_ss rest(length - wholeDays);

    const std::string shortClock = fmt::format("{:02}:{:02}", rest.minutes().count(), rest.seconds().count());
    if (length < hours(1)) return shortClock;
    const std::string clock = fmt::format("{:02}:{}", rest.hours().count(), shortClock);
    return length < days(1) ? clock : fmt::format("{}d {}", wholeDays.count(), clock);
}
