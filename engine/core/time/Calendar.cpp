#include "engine/core/time/Calendar.h"

#include <chrono>
#include <ctime>

#include "engine/core/time/Time.h"

inline namespace engine {
namespace {

// What the calendar read when the real clock read 0.
std::optional<DateTime> chosenStart;

double ZoneOffset(DateTime utc) {
    const time_t seconds = utc.UnixSeconds();
    tm local{};
    localtime_r(&seconds, &local);
    return static_cast<double>(local.tm_gmtoff);
}

} // namespace

DateTime Calendar::UtcNow() {
    if (chosenStart) return chosenStart->AddSeconds(Time::RealNow());
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

DateTime Calendar::Now() {
    return ToLocal(UtcNow());
}

DateTime Calendar::Today() {
    return Now().Date();
}

DateTime Calendar::ToLocal(DateTime utc) {
    return utc.AddSeconds(ZoneOffset(utc));
}

DateTime Calendar::ToUtc(DateTime local) {
    // The first guess can fall on the other side of a daylight-saving change.
    const DateTime guess = local.AddSeconds(-ZoneOffset(local));
    return local.AddSeconds(-ZoneOffset(guess));
}

void Calendar::SetUtcNow(DateTime utc) {
    chosenStart = utc.AddSeconds(-Time::RealNow());
}

} // namespace engine
