/*
 * Holds the daily puzzle calendar's rules as functions of their arguments: which days a month
 * shows and in what state, which months can be reached, what a day costs to play, and how
 * milestones and their progress bar stand. Today's date is passed in where it is needed, so a
 * result depends on no clock read here.
 */
#include "games/tilematch/dailypuzzle/CalendarRules.h"

#include <algorithm>

namespace tilematch::dailypuzzle {

int DaysInMonth(int year, int month) {
    // Stepping back a day from the next month's first handles leap years and December: for
    // February 2024 it lands on the 29th.
    return DateTime(year, month, 1).AddMonths(1).AddDays(-1).Day();
}

Month BuildMonth(DateTime shown, DateTime today, std::span<const int> completedDays) {
    Month month;
    const DateTime first(shown.Year(), shown.Month(), 1);
    // The first day's weekday number is also the count of blank cells before it. With a start of
    // 3, day 1 sits in cell 3 and day 31 in cell 33; the cells outside keep their defaults.
    const int start = static_cast<int>(first.Weekday());
    const int days = DaysInMonth(shown.Year(), shown.Month());
    const bool current = shown.Year() == today.Year() && shown.Month() == today.Month();
    for (int i = 0; i < static_cast<int>(month.cells.size()); ++i) {
        Cell& cell = month.cells[static_cast<size_t>(i)];
        const int day = i + 1 - start;
        if (i < start || day > days) continue;
        cell.day = day;
        // Days are held back only in today's own month. Whether a later month may be shown at all
        // is MonthInReach's question.
        if (current && day > today.Day()) {
            cell.state = DayState::NotReached;
        } else if (std::ranges::find(completedDays, day) != completedDays.end()) {
            cell.state = DayState::Completed;
        } else {
            cell.state = DayState::Playable;
            // Overwritten by each playable day, so the last one ends up chosen. If none is
            // playable, the default choice stays.
            month.choice = static_cast<size_t>(i);
        }
    }
    return month;
}

bool ShowsPrevious(DateTime shown) {
    return shown.Year() >= releaseYear && !(shown.Year() == releaseYear && shown.Month() <= releaseMonth);
}

bool ShowsNext(DateTime shown, DateTime today) {
    if (shown.Year() != today.Year()) return shown.Year() < today.Year();
    return shown.Month() < today.Month();
}

bool MonthInReach(DateTime shown, DateTime today) {
    // Counting in months makes the turn of the year a step of one: December 2024 is 24300 and
    // January 2025 is 24301.
    const int month = shown.Year() * 12 + shown.Month();
    return month >= releaseYear * 12 + releaseMonth && month <= today.Year() * 12 + today.Month();
}

DateTime PreviousMonth(DateTime shown) {
    return DateTime(shown.Year(), shown.Month(), 1).AddDays(-1);
}

DateTime NextMonth(DateTime shown, DateTime today) {
    const DateTime next = DateTime(shown.Year(), shown.Month(), 1).AddMonths(1);
    // Stepping into today's month lands on today, since its later days are not reached yet; other
    // months open on their last day, as PreviousMonth does.
    if (next.Year() == today.Year() && next.Month() == today.Month()) return today.Date();
    return DateTime(next.Year(), next.Month(), DaysInMonth(next.Year(), next.Month()));
}

bool PlaysFree(bool vip, DateTime shown, int day, DateTime today) {
    return vip || (shown.Year() == today.Year() && shown.Month() == today.Month() && day == today.Day());
}

std::string PlayLabel(DateTime shown, int day) {
    return "Play " + shown.Format("MMM ") + std::to_string(day);
}

// The number in the key is not the day count: 7 days map to "win_puzzle_10" and 25 to
// "win_puzzle_30". Other counts have no key.
std::optional<std::string_view> MilestoneKey(int numDay) {
    switch (numDay) {
        case 3:
            return "win_puzzle_3";
        case 7:
            return "win_puzzle_10";
        case 25:
            return "win_puzzle_30";
        default:
            return std::nullopt;
    }
}

ChestState Chest(int completed, int numDay, bool claimed) {
    if (completed < numDay) return ChestState::NotReached;
    return claimed ? ChestState::Claimed : ChestState::CanClaim;
}

// Interpolates between neighbouring marks, so thresholds must rise. With thresholds 3, 7, 25 and
// fills 0.2, 0.5, 1, a value of 5 is halfway from 3 to 7 and gives 0.35.
float BarFill(float value, std::span<const float> thresholds, std::span<const float> fills, float current) {
    const size_t count = std::min(thresholds.size(), fills.size());
    if (count == 0) return current;
    if (value < thresholds[0]) return thresholds[0] > 0 ? value / thresholds[0] * fills[0] : fills[0];
    if (value > thresholds[count - 1]) return 1;
    for (size_t i = 1; i < count; ++i) {
        if (thresholds[i] >= value) {
            const float step = thresholds[i] - thresholds[i - 1];
            // Two equal thresholds would divide by zero, so the later mark's fill is taken.
            const float share = step > 0 ? (value - thresholds[i - 1]) / step : 1;
            return fills[i - 1] + share * (fills[i] - fills[i - 1]);
        }
    }
    return current;
}

float BarX(float value, std::span<const float> thresholds, std::span<const float> places, float width, float current) {
    const size_t count = std::min(thresholds.size(), places.size());
    if (count == 0) return current;
    // Below the first mark the bar slides in from -width. With a threshold of 3, a place of -60
    // and a width of 300, a value of 1.5 gives 0.5 * 240 - 300 = -180, midway between -300 and
    // -60.
    if (value < thresholds[0])
        return thresholds[0] > 0 ? value / thresholds[0] * (places[0] + width) - width : places[0];
    if (value > thresholds[count - 1]) return 0;
    for (size_t i = 1; i < count; ++i) {
        if (thresholds[i] >= value) {
            const float step = thresholds[i] - thresholds[i - 1];
            const float share = step > 0 ? (value - thresholds[i - 1]) / step : 1;
            return places[i - 1] + share * (places[i] - places[i - 1]);
        }
    }
    return current;
}

} // namespace tilematch::dailypuzzle
