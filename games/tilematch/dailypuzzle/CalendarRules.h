// The daily puzzle's calendar: the six weeks of a month with each day's state, which months can be shown, when a day
// plays free, and the milestone chests and their bar.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/time/DateTime.h"

namespace tilematch::dailypuzzle {

enum class DayState { Hidden, NotReached, Completed, Playable };

struct Cell {
    DayState state = DayState::Hidden;
    int day = 0;
};

// Six weeks from Sunday. `shown` is a date of the month on screen, `today` the player's local date.
struct Month {
    std::array<Cell, 42> cells{};
    // The latest playable day's cell, the one selected when the month opens.
    std::optional<size_t> choice;
};
Month BuildMonth(DateTime shown, DateTime today, std::span<const int> completedDays);

int DaysInMonth(int year, int month);
// The first month the calendar shows.
inline constexpr int releaseYear = 2022;
inline constexpr int releaseMonth = 3;
// The calendar starts in the release month and ends at the current month.
bool ShowsPrevious(DateTime shown);
bool ShowsNext(DateTime shown, DateTime today);
// A month that holds days a player could have played: neither before March 2022 nor after the current month.
bool MonthInReach(DateTime shown, DateTime today);
// The month before and after, as the arrows move: the last day of a past month, today in the current one.
DateTime PreviousMonth(DateTime shown);
DateTime NextMonth(DateTime shown, DateTime today);

// Today's puzzle plays free, and so does any day for a player without ads; the others after an ad.
bool PlaysFree(bool vip, DateTime shown, int day, DateTime today);
// "Play Mar 5"
std::string PlayLabel(DateTime shown, int day);

// The milestones: a chest after 3, 7 and 25 days of a month.
inline constexpr int Milestones[] = {3, 7, 25};
// The remote key of a milestone's coins; none for a day that is no milestone.
std::optional<std::string_view> MilestoneKey(int numDay);

enum class ChestState { NotReached, Claimed, CanClaim };
ChestState Chest(int completed, int numDay, bool claimed);

// The triple mode's bar fill for `value` completed days over the milestones' thresholds and fills.
float BarFill(float value, std::span<const float> thresholds, std::span<const float> fills, float current);
// The pair mode's bar: the x of an element of `width` that slides in from -width, over the thresholds' places.
float BarX(float value, std::span<const float> thresholds, std::span<const float> places, float width, float current);

} // namespace tilematch::dailypuzzle
