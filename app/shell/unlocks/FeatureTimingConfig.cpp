/*
 * Turns a daily or weekly schedule into seconds left, measured from the clock at each call, with
 * nothing stored in between. Starts are placed by StartInDays on a day relative to today, and the
 * weekly schedule finds that day through DaysToStartDay.
 */
#include "app/shell/unlocks/FeatureTimingConfig.h"

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Calendar.h"

namespace {

constexpr int DaysPerWeek = 7;
constexpr double SecondsPerHour = 3600;

// Negative for a time that has passed, which is why GetRemainSecond floors the weekly result at 0.
int SecondsUntil(DateTime time) {
    return Saturate<int>(time.SecondsSince(Calendar::Now()));
}

} // namespace

void FeatureTimingConfig::Describe(Fields& f) {
    f.Optional("enabled", enabled);
    f.Optional("durationType", durationType);
    f.Optional("duration", duration);
    f.Optional("refreshEnabled", refreshEnabled);
    f.Optional("refreshType", refreshType);
    f.Optional("dayOfWeek", dayOfWeek);
    f.Optional("startInHourOfDay", startInHourOfDay);
}

int FeatureTimingConfig::GetSecondToRefresh() const {
    if (!refreshEnabled) return 0;
    if (refreshType == FeatureRefreshType::Daily) return SecondsUntil(StartInDays(1));
    const int days = DaysToStartDay();
    // A start day that is today or already past moves on a week: for Monday, asked on a Wednesday,
    // -2 becomes 5 days, and asked on a Monday, 0 becomes 7.
    return SecondsUntil(StartInDays(days > 0 ? days : days + DaysPerWeek));
}

int FeatureTimingConfig::GetRemainSecond() const {
    const int toRefresh = GetSecondToRefresh();
    if (!enabled || !refreshEnabled) return toRefresh;

    if (refreshType == FeatureRefreshType::Daily) {
        const DateTime now = Calendar::Now();
        return std::min(toRefresh, Saturate<int>(GetEndDate(now, durationType, duration).SecondsSince(now)));
    }
    if (DaysToStartDay() > 0) return 0;
    // For a run of 2 days from Monday 8:00, Tuesday 8:00 gives 86400 seconds, and Thursday gives 0
    // because the end has passed.
    const DateTime end = GetEndDate(StartInDays(DaysToStartDay()), durationType, duration);
    return std::min(toRefresh, std::max(SecondsUntil(end), 0));
}

DateTime FeatureTimingConfig::GetEndDate(DateTime start, zelto::PeriodType type, int duration) {
    switch (type) {
        case zelto::PeriodType::Second:
            return start.AddSeconds(duration);
        case zelto::PeriodType::Day:
            return start.AddDays(duration);
        case zelto::PeriodType::Week:
            // Multiplied as doubles, so a large `duration` can't overflow an int.
            return start.AddDays(double{DaysPerWeek} * duration);
        case zelto::PeriodType::Month:
            return start.AddMonths(duration);
    }
    return Calendar::Now();
}

DateTime FeatureTimingConfig::StartInDays(int days) const {
    return Calendar::Today().AddDays(days).AddSeconds(startInHourOfDay * SecondsPerHour);
}

int FeatureTimingConfig::DaysToStartDay() const {
    return static_cast<int>(dayOfWeek) - static_cast<int>(Calendar::Today().Weekday());
}
