/*
 * Holds the shell's calculations on plain values: login days, the weekly level cut, protection
 * grants, puzzle days, tile pools, loss states and countdown texts. Time and counts come in as
 * arguments. Results are returned, except that AddDailyPuzzleDay and RepairPool change the
 * container they are given and report whether they did.
 */
#include "games/tilematch/shell/ShellRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/text/Strings.h"

namespace tilematch::shell {

int DaysSinceLogin(DateTime lastLogin, DateTime now) {
    const DateTime today = now.Date();
    if (lastLogin.Date() == today) return 0;
    int days = static_cast<int>(today.SecondsSince(lastLogin) / 86400);
    const auto timeOfDay = [](DateTime time) { return std::tuple(time.Hour(), time.Minute(), time.Second()); };
    // `today` is midnight, so the division drops the part day after the last login; this adds it
    // back. From the 3rd at 20:00 to the 5th is 28 hours, 1 whole day, counted as 2.
    if (timeOfDay(today) < timeOfDay(lastLogin)) ++days;
    return days;
}

int WeeklyLevelCut(int days, DateTime today, int level, int levelReset) {
    const int weekday = today.Weekday() == DayOfWeek::Sunday ? 7 : static_cast<int>(today.Weekday());
    // Weeks start on Monday. On a Wednesday, 3, a login 2 days ago was this week and keeps the
    // level; 3 days ago was Sunday, and the level is cut.
    if (weekday - days > 0) return level;
    return level > levelReset ? levelReset : level;
}

// Takes at most one grant of each kind per call: a kind with 2 pending adds its seconds once and
// keeps 1. `pending` is untouched, so the caller must store `left` or the same grants are paid
// again.
ProtectionGrant TakeProtectionGrants(const ProtectionGrants& pending) {
    ProtectionGrant grant{.left = pending};
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i] <= 0) continue;
        grant.seconds += ProtectionSeconds[i];
        --grant.left[i];
    }
    return grant;
}

std::string DailyPuzzleKey(DateTime date) {
    // The month isn't padded, as in "2024:3". Recorded months are looked up by this text, so a new
    // format would no longer find them.
    return fmt::format("{}:{}", date.Year(), date.Month());
}

bool AddDailyPuzzleDay(DailyPuzzleDays& days, DateTime date, int day) {
    std::vector<int>& month = days[DailyPuzzleKey(date)];
    if (std::ranges::count(month, day) > 0) return false;
    month.push_back(day);
    return true;
}

// The right size, ids in range and no repeats together mean that each id from 0 to count - 1
// appears exactly once.
bool IsSoundPool(const std::vector<int>& pool, int count) {
    if (static_cast<int>(pool.size()) != count) return false;
    std::vector<bool> seen(pool.size());
    for (const int id : pool) {
        // The range tests must come first, as `id` then indexes `seen`.
        if (id < 0 || id >= count || seen[id]) return false;
        seen[id] = true;
    }
    return true;
}

std::vector<int> NewPool(int count) {
    std::vector<int> pool(std::max(count, 0));
    std::iota(pool.begin(), pool.end(), 0);
    Random::Rules().ShuffleForward(pool);
    return pool;
}

bool RepairPool(std::vector<int>& pool, int count) {
    // A sound pool keeps its order; a changed tile count replaces the whole pool with a new
    // shuffle.
    if (IsSoundPool(pool, count)) return false;
    pool = NewPool(count);
    return true;
}

// With a threshold of 3, 2 losses are NORMAL, 3 are MAX_ADS and 4 are THRESHOLD.
ProgressState LoseProgressState(int continuedLosses, int threshold) {
    if (continuedLosses > threshold) return ProgressState::THRESHOLD;
    if (continuedLosses == threshold) return ProgressState::MAX_ADS;
    return ProgressState::NORMAL;
}

namespace {

struct Parts {
    int64_t days, hours, minutes, seconds;
};

Parts Split(double seconds) {
    // Negative time counts as 0 and fractions are dropped; 93784 seconds split into 1 day, 2
    // hours, 3 minutes and 4 seconds.
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

} // namespace

std::string CountDownText(double seconds, bool dayFormat) {
    const Parts parts = Split(seconds);
    if (dayFormat) return fmt::format("{}d {}h", parts.days, parts.hours);
    if (seconds >= 3600) return fmt::format("{}h {:02}m", GroupThousands(parts.hours), parts.minutes);
    return fmt::format("{:02}m {:02}s", parts.minutes, parts.seconds);
}

std::string CustomCountDownText(double seconds) {
    const Parts parts = Split(seconds);
    // Whole days are folded into the hours: 93784 seconds read "26h 3m".
    if (parts.days >= 1) return fmt::format("{}h {}m", parts.days * 24 + parts.hours, parts.minutes);
    if (seconds >= 3600) return fmt::format("{}h {:02}m", GroupThousands(parts.hours), parts.minutes);
    return fmt::format("{:02}m {:02}s", parts.minutes, parts.seconds);
}

} // namespace tilematch::shell
