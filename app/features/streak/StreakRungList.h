// The remote lists of rungs after which a ladder may show an interstitial: "3 6 9", whole level counts from 1.
#pragma once

#include <string_view>
#include <vector>

namespace Feature::Streak {

// Rung indexes from 0: each piece between single spaces, trimmed, read as a whole decimal number and lowered by 1. A
// piece that is no whole number (an empty one from two spaces, a letter, a fraction) is skipped.
std::vector<int> ParseRungList(std::string_view text);

} // namespace Feature::Streak
