/*
 * Picks a level record by its index in one of the caller's number lists. GetLevel tries the
 * first-level rule, then the run's drawn number, then the normal list, so a malformed sequence or
 * a drawn number without a streak record still ends in the normal lookup.
 */
#include "games/tilematch/rules/LevelPick.h"

#include <algorithm>

#include "games/tilematch/rules/CodeUtility.h"

namespace Match3 {
namespace {

int FirstIndexOf(std::span<const int> numbers, int number) {
    const auto found = std::ranges::find(numbers, number);
    return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
}

} // namespace

std::optional<std::vector<int>> ParseCustomLevelSequence(std::string_view text) {
    std::vector<int> numbers;
    size_t start = 0;
    // The test is <= so that the empty token after a last comma is read too: "3,5," is refused,
    // and so is an empty text. A returned list therefore holds at least one number.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int number = 0;
        if (!CodeUtility::TryParseInt(text.substr(start, comma - start), number)) return std::nullopt;
        numbers.push_back(number);
        start = comma + 1;
    }
    return numbers;
}

std::optional<int> DrawCustomLevel(std::string_view customLevelSequence, RandomStream& random) {
    const std::optional<std::vector<int>> numbers = ParseCustomLevelSequence(customLevelSequence);
    if (!numbers) return std::nullopt;
    if (numbers->size() == 1) return numbers->front();
    // Drawing again on 0 is a draw among the others.
    std::vector<int> drawable;
    std::ranges::copy_if(*numbers, std::back_inserter(drawable), [](int number) { return number != 0; });
    if (drawable.empty()) return std::nullopt;
    // One draw over the nonzero entries. Repeats stay in, so in "3,3,0,5" the 3 holds two of three
    // places.
    return drawable[random.Index(drawable.size())];
}

LevelChoice GetLevel(int number, int match3Level, const StreakRun& run, std::span<const int> normalNumbers,
                     std::span<const int> streakNumbers, RandomStream& random) {
    const auto normal = [&](int wanted) {
        const int index = FirstIndexOf(normalNumbers, wanted);
        return index < 0 ? LevelChoice{} : LevelChoice{LevelChoice::List::Normal, index};
    };
    if (match3Level == 1) return normal(1);
    if (run.selectedMode != -1 && run.useCustomLevelSequence && run.currentStreak >= 0 &&
        run.currentStreak < static_cast<int>(run.customLevelSequences.size())) {
        const std::optional<int> drawn =
            DrawCustomLevel(run.customLevelSequences[static_cast<size_t>(run.currentStreak)], random);
        const int index = drawn ? FirstIndexOf(streakNumbers, *drawn) : -1;
        if (index >= 0) return {LevelChoice::List::Streak, index};
    }
    return normal(number);
}

int DailyRecordIndex(std::span<const int> days, int day) {
    if (days.empty()) return -1;
    const int found = FirstIndexOf(days, day);
    if (found >= 0) return found;
    const int count = static_cast<int>(days.size());
    // Adding count before the second modulo keeps the index from going negative: with 5 records
    // day 31 gives 0, and day 0 gives -1, then 4.
    return (((day - 1) % count) + count) % count;
}

} // namespace Match3
