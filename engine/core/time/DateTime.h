// A date and time of day, to the millisecond. It carries no zone: whoever holds one knows whether it is local or UTC.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Stays within the years 1 to 9999. The default is the earliest, and stands for "never".
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // "2026-12-26", optionally followed by "T13:05:00", a fraction, and "Z" or an offset (which is taken off).
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t UnixSeconds() const;
    int64_t UnixMilliseconds() const { return milliseconds; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DayOfWeek Weekday() const;
    // The midnight that began this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // The 31st becomes the last day of a shorter month.
    DateTime AddMonths(int months) const;
    double SecondsSince(DateTime earlier) const;

    // Replaces yyyy, MMMM (the month's English name, "March"), MMM ("Mar"), MM, dd, HH, mm, ss and fff, the longest
    // first; the rest of the pattern stands.
    std::string Format(std::string_view pattern) const;
    // "2026-12-26T13:05:00.000"
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t Earliest = -62'135'596'800'000;
    static constexpr int64_t Latest = 253'402'300'799'999;

    int64_t MillisecondOfDay() const;

    int64_t milliseconds = Earliest;
};

} // namespace engine
