// When a timed feature's runs start and how long they last, in the device's local time.
#pragma once

#include "engine/core/time/DateTime.h"
#include "framework/core/definitions/records/PeriodConfig.h"

enum class FeatureRefreshType { Daily, DayOfWeek };

struct FeatureTimingConfig {
    // To the next restart, which is never today's; 0 without refreshing.
    int GetSecondToRefresh() const;
    // Left in the current run.
    int GetRemainSecond() const;
    static DateTime GetEndDate(DateTime start, zelto::PeriodType type, int duration);

    void Describe(Fields& f);

    // Whether a run lasts a limited time.
    bool enabled = false;
    zelto::PeriodType durationType = zelto::PeriodType::Day;
    int duration = 1;
    bool refreshEnabled = false;
    FeatureRefreshType refreshType = FeatureRefreshType::Daily;
    DayOfWeek dayOfWeek = DayOfWeek::Sunday;
    int startInHourOfDay = 8;

private:
    DateTime StartInDays(int days) const;
    // Within this week, which begins on Sunday: negative once the day has passed.
    int DaysToStartDay() const;
};
