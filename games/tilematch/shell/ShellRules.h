// The plain rules of the matching modes' shells: the weekly level cut, the first login of a day, the lives
// protection grants, the daily puzzle's calendar, the tile pools, the lose-progress state and the countdown texts.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace tilematch::shell {

// Whole days from the last login to `today` (a midnight), 0 on the same day. A stored time of day later than now's
// counts one day more.
int DaysSinceLogin(DateTime lastLogin, DateTime now);

// The level after the weekly cut: once a Monday has begun since the last login `days` ago, a level above
// `levelReset` falls back to it.
int WeeklyLevelCut(int days, DateTime today, int level, int levelReset);

// The pending grants of lives protection, 15 minutes, 30 minutes, 6 hours and 8 hours.
using ProtectionGrants = std::array<int, 4>;
inline constexpr std::array<int, 4> ProtectionSeconds{15 * 60, 30 * 60, 6 * 3600, 8 * 3600};

// One grant of each pending kind: the seconds they add together, and the counters once they are spent.
struct ProtectionGrant {
    int seconds = 0;
    ProtectionGrants left{};
};
ProtectionGrant TakeProtectionGrants(const ProtectionGrants& pending);

// The daily puzzle calendar's key of a date: year and month, "2025:3".
std::string DailyPuzzleKey(DateTime date);
using DailyPuzzleDays = std::map<std::string, std::vector<int>>;
// Adds the day under its month unless it is there already; false when it was.
bool AddDailyPuzzleDay(DailyPuzzleDays& days, DateTime date, int day);

// A pool of tile ids is sound when it is a permutation of 0 to count - 1.
bool IsSoundPool(const std::vector<int>& pool, int count);
// 0 to count - 1, shuffled from the front on the rules' stream.
std::vector<int> NewPool(int count);
// Rebuilds a pool that is not sound; true when it did.
bool RepairPool(std::vector<int>& pool, int count);

enum class ProgressState { THRESHOLD = 0, MAX_ADS = 1, NORMAL = 2 };
// From the consecutive losses and the remote threshold.
ProgressState LoseProgressState(int continuedLosses, int threshold);

// "59m 59s", "1h 00m", or with the day format "1d 2h". Parts are cut down, never rounded.
std::string CountDownText(double seconds, bool dayFormat);
// As above, but a day or more shows its whole hours: "26h 3m".
std::string CustomCountDownText(double seconds);

} // namespace tilematch::shell
