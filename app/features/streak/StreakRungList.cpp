/*
 * Cuts a text at its spaces into whole numbers and, for rung lists, lowers each by one. Order and
 * duplicates are kept.
 */
#include "app/features/streak/StreakRungList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace Feature::Streak {

std::vector<int> ParseStepList(std::string_view text) {
    std::vector<int> steps;
    size_t start = 0;
    // With `<=`, empty text still makes one pass, whose empty piece is dropped. For "3 6" the
    // starts are 0 and 2, then 4 ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) piece.remove_suffix(1);
        int number = 0;
        const auto [rest, fault] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The parser stops at the first character it can't use, so `rest` must reach the end:
        // "3.5" stops at the point and is dropped.
        if (!piece.empty() && fault == std::errc() && rest == piece.data() + piece.size()) steps.push_back(number);
        start = end + 1;
    }
    return steps;
}

std::vector<int> ParseRungList(std::string_view text) {
    std::vector<int> rungs;
    for (const int step : ParseStepList(text)) {
        // The least whole number has no rung below it: out of range, as a wider number is.
        if (step != std::numeric_limits<int>::min()) rungs.push_back(step - 1);
    }
    return rungs;
}

} // namespace Feature::Streak
