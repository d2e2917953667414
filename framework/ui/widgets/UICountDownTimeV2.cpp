#include "framework/ui/widgets/UICountDownTimeV2.h"

#include <optional>

#include "engine/core/maths/Numbers.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;

std::optional<int64_t> PartOf(int64_t seconds, char letter) {
    switch (letter) {
        case 'd':
            return seconds / Day;
        case 'h':
            return seconds % Day / Hour;
        case 'm':
            return seconds % Hour / Minute;
        case 's':
            return seconds % Minute;
        default:
            return std::nullopt;
    }
}

std::string FormatDuration(int64_t seconds, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        size_t length = 1;
        if (const std::optional<int64_t> part = PartOf(seconds, pattern.front())) {
            length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            text += fmt::format("{:0{}}", *part, length);
        } else {
            if (pattern.front() == '\\' && pattern.size() > 1) length = 2;
            text += pattern[length - 1];
        }
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace

REGISTER_CLASS(UICountDownTimeV2);

void UICountDownTimeV2::Describe(Fields& f) {
    UICountDownTime::Describe(f);
    f.Optional("daysFormat", daysFormat);
    f.Optional("hoursFormat", hoursFormat);
    f.Optional("minutesFormat", minutesFormat);
    f.Optional("secondsFormat", secondsFormat);
}

std::string UICountDownTimeV2::ToTimeFormat(float time) const {
    // To the millisecond, which picks the form; the parts below a second are cut from what is shown.
    const int64_t milliseconds = RoundToInt<int64_t>(time * 1000.0);
    const int64_t whole = milliseconds / 1000;
    if (whole >= Day) return FormatDuration(whole, daysFormat);
    // An hour left takes the hours' form: in the minutes' it would read 00:00, as if the countdown had ended.
    if (whole >= Hour) return FormatDuration(whole, hoursFormat);
    return FormatDuration(whole, milliseconds > Minute * 1000 ? minutesFormat : secondsFormat);
}

} // namespace zelto
