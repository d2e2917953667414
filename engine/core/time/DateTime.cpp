/*
 * Keeps a moment as a count of milliseconds from the start of 1970 and works out the calendar from
 * it whenever asked. The parts of the date come from the count's day, those of the time from its
 * millisecond within that day. Arithmetic makes a new count and passes it through
 * FromUnixMilliseconds, which keeps it in range. Only Parse deals with zones, by taking a written
 * offset off.
 */
#include "engine/core/time/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"

inline namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t PerSecond = 1000;
constexpr int64_t PerMinute = 60 * PerSecond;
constexpr int64_t PerHour = 60 * PerMinute;
constexpr int64_t PerDay = 24 * PerHour;

// In English, whatever the player's language: "MMM" is the first three letters.
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

// Rounds down: -1 is in 31 December 1969, where cutting toward zero would give 1 January 1970.
chrono::sys_days DayOf(int64_t milliseconds) {
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

chrono::year_month_day CivilDate(int64_t milliseconds) {
    return DayOf(milliseconds);
}

int64_t StartOf(chrono::sys_days day) {
    return day.time_since_epoch().count() * PerDay;
}

// Whether `text` starts like `shape`, where 0 stands for any digit and T also for a space.
bool StartsLike(std::string_view text, std::string_view shape) {
    // A text shorter than `shape` fails, since the lengths differ; whatever follows the shape is
    // left for the caller to check.
    return std::ranges::equal(text.substr(0, shape.size()), shape, [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted || (wanted == 'T' && found == ' ');
    });
}

// Call this once StartsLike has matched: substr throws when `first` is past the end.
int NumberAt(std::string_view text, size_t first, size_t count) {
    return ParseInt(text.substr(first, count)).value_or(0);
}

// The seconds that a fraction and a zone, such as ".25+02:00", add on the way to UTC.
std::optional<double> ParseTail(std::string_view tail) {
    double seconds = 0;
    if (StartsLike(tail, ".0")) {
        const std::string_view fraction = tail.substr(0, tail.find_first_not_of("0123456789", 1));
        seconds = ParseDouble(fraction).value_or(0);
        tail.remove_prefix(fraction.size());
    }
    if (tail.empty() || tail == "Z") return seconds;
    // StartsLike sees only the front, so the size rules out anything after the zone.
    if (tail.size() != 6 || !(StartsLike(tail, "+00:00") || StartsLike(tail, "-00:00"))) return std::nullopt;
    const int offset = NumberAt(tail, 1, 2) * 3600 + NumberAt(tail, 4, 2) * 60;
    // A zone ahead of UTC is taken off: ".25+02:00" gives 0.25 - 7200 = -7199.75.
    return tail[0] == '+' ? seconds - offset : seconds + offset;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // `month` has to be 1 to 12. A day past the month's end runs on, so 30 February 2026 becomes 2
    // March; hours, minutes and seconds carry over likewise.
    const int64_t midnight = StartOf(chrono::year(year) / month / day);
    *this = FromUnixMilliseconds(midnight + hour * PerHour + minute * PerMinute + second * PerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    DateTime time;
    // The one place that sets a count other than the default, so no result leaves the range.
    time.milliseconds = Clamp(milliseconds, Earliest, Latest);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view DateShape = "0000-00-00";
    constexpr std::string_view FullShape = "0000-00-00T00:00:00";
    if (!StartsLike(text, DateShape)) return std::nullopt;
    const int year = NumberAt(text, 0, 4), month = NumberAt(text, 5, 2), day = NumberAt(text, 8, 2);
    // The shape lets 2026-02-30 through, and the constructor would carry it into March, so it is
    // refused here.
    if (!(chrono::year(year) / month / day).ok()) return std::nullopt;
    if (text.size() == DateShape.size()) return DateTime(year, month, day);

    if (!StartsLike(text, FullShape)) return std::nullopt;
    const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
    const std::optional<double> tail = ParseTail(text.substr(FullShape.size()));
    if (hour > 23 || minute > 59 || second > 59 || !tail) return std::nullopt;
    // The tail can move the time to another day: "2026-12-26T01:00:00+02:00" is 23:00 on the 25th.
    return DateTime(year, month, day, hour, minute, second).AddSeconds(*tail);
}

int64_t DateTime::UnixSeconds() const {
    return chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds)).count();
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(milliseconds).day()));
}

int DateTime::Hour() const {
    // 13:05:07 is 47,107,000 ms into the day: divided by PerHour that is 13, the 307,000 left hold
    // 5 minutes, and 7,000 ms remain for Second.
    return static_cast<int>(MillisecondOfDay() / PerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(MillisecondOfDay() % PerHour / PerMinute);
}

int DateTime::Second() const {
    return static_cast<int>(MillisecondOfDay() % PerMinute / PerSecond);
}

DayOfWeek DateTime::Weekday() const {
    // chrono counts from Sunday as 0, so DayOfWeek has to keep its order.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(StartOf(DayOf(milliseconds)));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Counts in range are below 2^53, so the double holds them exactly.
    return FromUnixMilliseconds(RoundToInt<int64_t>(static_cast<double>(milliseconds) + seconds * PerSecond));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * (PerDay / PerSecond));
}

DateTime DateTime::AddMonths(int months) const {
    chrono::year_month_day date = CivilDate(milliseconds) + chrono::months(months);
    // 31 January 2026 plus one month is 31 February, which becomes the 28th. Another month from
    // there gives 28 March, while adding two at once gives the 31st.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return FromUnixMilliseconds(StartOf(date) + MillisecondOfDay());
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds - earlier.milliseconds) / PerSecond;
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::string_view month = MonthNames[Month() - 1];
    // The first match wins, so a longer field has to stand before one it begins with: with MM
    // ahead of MMMM, "MMMM" would read "0303" in March.
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", fmt::format("{:04}", Year())},
        {"MMMM", std::string(month)},
        {"MMM", std::string(month.substr(0, 3))},
        {"MM", fmt::format("{:02}", Month())},
        {"dd", fmt::format("{:02}", Day())},
        {"HH", fmt::format("{:02}", Hour())},
        {"mm", fmt::format("{:02}", Minute())},
        {"ss", fmt::format("{:02}", Second())},
        {"fff", fmt::format("{:03}", MillisecondOfDay() % PerSecond)},
    };
    std::string text;
    while (!pattern.empty()) {
        const auto field =
            std::ranges::find_if(fields, [&](const auto& entry) { return pattern.starts_with(entry.first); });
        if (field == std::end(fields)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            text += field->second;
            pattern.remove_prefix(field->first.size());
        }
    }
    return text;
}

std::string DateTime::ToString() const {
    // "T" is no field, so it stands as it is, and Parse reads this form.
    return Format("yyyy-MM-ddTHH:mm:ss.fff");
}

int64_t DateTime::MillisecondOfDay() const {
    // From 0 to PerDay - 1, before 1970 too, because DayOf rounds down; Hour, Minute and Second
    // need that for their remainders.
    return milliseconds - StartOf(DayOf(milliseconds));
}

} // namespace engine
