/*
 * Turns numbers and durations into display text and scatters points around a centre. The public
 * functions are mostly thin wrappers that choose separators, marks or a plane for the shared
 * helpers in the unnamed namespace. The point functions keep no state of their own: their
 * randomness comes from the caller's stream, which each draw advances.
 */
#include "games/blockpuzzle/data/Utility.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

namespace tevrinquass::Utility {

namespace {

std::string Grouped(long long number, char separator) {
    // The sign is taken off before grouping so that it does not count as a digit: -123456 becomes
    // "-123,456".
    std::string digits = std::to_string(number < 0 ? -number : number);
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes "1234,567", then "1,234,567". Stopping at 0 avoids a leading separator on 123456.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), 1, separator);
    return number < 0 ? "-" + digits : digits;
}

// "0.#": rounded to one decimal, half away from zero, without a trailing ".0".
std::string OneDecimal(float value) {
    const double rounded = std::round(static_cast<double>(value) * 10) / 10;
    // Whole tenths decide whether a decimal is shown, after rounding: 1.96 rounds to 2.0, has 20
    // tenths and prints "2", while 1.54 prints "1.5".
    const long long tenths = std::llround(rounded * 10);
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    return fmt::format("{:.1f}", rounded);
}

std::string Format(int num, char separator) {
    // The largest unit is tested first, as a billion would also pass the tests below it.
    if (num > 999'999'999) return OneDecimal(static_cast<float>(num) / 1'000'000'000.0f) + "B";
    if (num >= 1'000'000) return OneDecimal(static_cast<float>(num) / 1'000'000.0f) + "M";
    if (num >= 1000) return Grouped(num, separator);
    return std::to_string(num);
}

std::string Clock(int seconds, bool hours, const char* hourMark, const char* minuteMark, const char* secondMark) {
    const int s = seconds % 60;
    if (!hours) return fmt::format("{:02}{}{:02}{}", seconds / 60, minuteMark, s, secondMark);
    // The remainder is taken before the division: for 3725 seconds, 3725 % 3600 is 125, and 125 /
    // 60 gives 2 minutes.
    return fmt::format("{:02}{}{:02}{}{:02}{}", seconds / 3600, hourMark, seconds % 3600 / 60, minuteMark, s,
                       secondMark);
}

std::optional<std::vector<Vec3>> Circle(Vec3 centre, int count, float rangeX, float rangeY, bool flat,
                                        RandomStream& random) {
    if (count < 1) return std::nullopt;
    std::vector<Vec3> points;
    const float radius = std::min(rangeX, rangeY);
    for (int i = 0; i < count; ++i) {
        // Only the distance is random; the angles are evenly spread, so a count of 4 gives 0, 90,
        // 180 and 270 degrees.
        const float angle =
            360.0f / static_cast<float>(count) * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        // The square root evens out the density over the disc, since area grows with the square of
        // the radius. A draw of 0.25 lands at half the radius; without the root, points would
        // crowd the centre.
        const float distance = radius * std::sqrt(random.Unit());
        Vec3 point = centre;
        point.x += std::cos(angle) * distance;
        (flat ? point.y : point.z) += std::sin(angle) * distance;
        points.push_back(point);
    }
    return points;
}

} // namespace

std::string FormatNumber(int num) {
    return Format(num, ',');
}

std::string FormatNumber(int num, char thousandSeparator) {
    return Format(num, thousandSeparator);
}

std::string FormatNumberWithoutPostFix(std::optional<double> number, char separator) {
    // A missing number reads as zero, while a present one is rounded to a whole number first:
    // 1234.5 gives "1,235" with a comma.
    if (!number) return "0";
    return Grouped(std::llround(*number), separator);
}

std::string ToMinuteSecond(int seconds) {
    return Clock(seconds, false, "", ":", "");
}

std::string ToMinuteSecondText(int seconds) {
    return Clock(seconds, false, "", "m", "s");
}

std::string ToHourMinuteSecond(int seconds) {
    return Clock(seconds, true, ":", ":", "");
}

std::string ToHourMinuteSecondText(int seconds) {
    return Clock(seconds, true, "h", "m", "s");
}

std::optional<std::vector<Vec3>> GetListRandomPosCircle2D(Vec3 centre, int count, float rangeX, float rangeY,
                                                          RandomStream& random) {
    return Circle(centre, count, rangeX, rangeY, true, random);
}

std::optional<std::vector<Vec3>> GetListRandomPosCircle3D(Vec3 centre, int count, float rangeX, float rangeY,
                                                          RandomStream& random) {
    return Circle(centre, count, rangeX, rangeY, false, random);
}

std::optional<std::vector<Vec3>> GetListRandomPos2D(Vec3 centre, int count, float minX, float maxX, float minY,
                                                    float maxY, float minDistance, RandomStream& random) {
    if (count < 1) return std::nullopt;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        Vec3 point = centre;
        // The cap ends the search when the ranges have no room left for another point. The list
        // then still gets its full count, with some points closer than the minimum distance.
        for (int draw = 0; draw < 20; ++draw) {
            point = {centre.x + random.Range(minX, maxX), centre.y + random.Range(minY, maxY), centre.z};
            const bool tooNear = std::ranges::any_of(points, [&](const Vec3& other) {
                return std::hypot(point.x - other.x, point.y - other.y, point.z - other.z) < minDistance;
            });
            if (!tooNear) break;
        }
        points.push_back(point);
    }
    return points;
}

} // namespace tevrinquass::Utility
