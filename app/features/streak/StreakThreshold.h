// The app's one rule for what a lost run pays: the highest checkpoint climbed, where the lowest rung counts as one
// once a level is won.
#pragma once

#include <algorithm>
#include <cstddef>

namespace Feature::Streak {

// The index of the rung paid after `climbed` won rungs of `rungs`, or -1 when none is; `isCheckpoint(i)` tells whether
// rung i is highlighted.
template <class IsCheckpoint>
int ThresholdRung(int climbed, size_t rungs, IsCheckpoint isCheckpoint) {
    if (climbed <= 0 || rungs == 0) return -1;
    size_t rung = std::min(static_cast<size_t>(climbed), rungs) - 1;
    while (rung > 0 && !isCheckpoint(rung)) --rung;
    return static_cast<int>(rung);
}

} // namespace Feature::Streak
