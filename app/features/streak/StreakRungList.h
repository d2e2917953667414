// The remote lists of ladder steps after which a mode may show an interstitial: "3 6 9", whole numbers apart by
// spaces.
#pragma once

#include <string_view>
#include <vector>

namespace Feature::Streak {

// The numbers as written: each piece between single spaces, trimmed, read as a whole decimal number. A piece that is
// no whole number (an empty one from two spaces, a word, a fraction) is skipped, so a malformed value never stops a
// flow.
std::vector<int> ParseStepList(std::string_view text);

// Rung indexes from 0: the steps of `ParseStepList`, which count levels from 1, each lowered by 1; the least whole
// number, which has none below it, is skipped.
std::vector<int> ParseRungList(std::string_view text);

} // namespace Feature::Streak
