/*
 * Picks the configuration for a level start by trying the sources in a fixed order. The test level
 * wins outright, even when it is null; the other sources fall back to the plain level number.
 * `random` advances just when a prize sequence yields a number.
 */
#include "games/watersort/rules/LevelChoice.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

int ClampLevel(int level) {
    return std::clamp(level, 1, 1000);
}

std::vector<int> ParseLevelSequence(std::string_view sequence) {
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= sequence.size()) {
        // Without a further comma the piece runs to the end, and `start` then passes the size and
        // ends the loop.
        const size_t comma = std::min(sequence.find(',', start), sequence.size());
        std::string_view part = sequence.substr(start, comma - start);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
        // `from_chars` takes a minus sign but no plus.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The number must fill the whole part, so "12a" is dropped, as is a number too large for
        // `int`.
        if (!part.empty() && error == std::errc{} && end == part.data() + part.size()) numbers.push_back(number);
        start = comma + 1;
    }
    return numbers;
}

const LevelDetailConfig* ChooseLevel(const LevelChoice& choice,
                                     const std::function<const LevelDetailConfig*(int)>& findLevel,
                                     RandomStream& random) {
    if (choice.isTesting) return choice.levelTest;
    // With a group of 4, saved levels 1 to 3 come here; a failed lookup skips the sequence.
    if (choice.savedLevel < choice.levelTutGroup) {
        if (const LevelDetailConfig* saved = findLevel(choice.savedLevel)) return saved;
    } else if (choice.customLevelSequence) {
        const std::vector<int> numbers = ParseLevelSequence(*choice.customLevelSequence);
        if (!numbers.empty()) {
            const int drawn = numbers[random.Index(numbers.size())];
            if (const LevelDetailConfig* level = findLevel(drawn)) return level;
            GameLog::Warn(fmt::format("Streak level {} not found in WaterSortConfig", drawn), LogTag::Common);
        }
    }
    return findLevel(choice.level);
}

} // namespace CoreKavo
