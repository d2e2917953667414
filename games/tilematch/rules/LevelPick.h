// Which level record the triple mode plays: the first-level rule, a cash-streak run's custom sequence, the list
// lookup, and the daily puzzle of a day.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace Match3 {

// A rung's comma-separated level numbers, each trimmed; none when a token is no whole number.
std::optional<std::vector<int>> ParseCustomLevelSequence(std::string_view text);

// The number a run's rung plays: one of the listed numbers at equal chances, drawing again on 0; a single number is
// taken as it stands. None when the list is malformed or holds nothing but 0 (which would draw for ever).
std::optional<int> DrawCustomLevel(std::string_view customLevelSequence, RandomStream& random);

// Where a level runs: the tier's custom sequences, one a rung, when the tier uses them.
struct StreakRun {
    // -1: no run.
    int selectedMode = -1;
    int currentStreak = 0;
    bool useCustomLevelSequence = false;
    std::span<const std::string> customLevelSequences;
};

struct LevelChoice {
    enum class List { None, Normal, Streak };
    List list = List::None;
    // Into that list.
    int index = -1;

    bool operator==(const LevelChoice&) const = default;
};

// `GetLevel(number)`: at triple level 1 the normal record of level 1 whatever the number; during a run whose tier
// uses custom sequences, the streak record that the rung draws when there is one; otherwise the first normal record
// of that number. None when there is no such record.
LevelChoice GetLevel(int number, int match3Level, const StreakRun& run, std::span<const int> normalNumbers,
                     std::span<const int> streakNumbers, RandomStream& random);

// The daily record of a day of the month: the first whose day it is, else the one at (day - 1) modulo the count.
// -1 for an empty list.
int DailyRecordIndex(std::span<const int> days, int day);

} // namespace Match3
