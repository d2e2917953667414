/*
 * Rounds a level's seconds before the clock text formats them, so 62.5 is shown as 62 seconds and
 * 63.5 as 64.
 */
#include "games/tilematch/rules/LevelRun.h"

#include <cmath>

#include "framework/core/texts/ClockText.h"

namespace Match3 {

int RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float rest = value - down;
    int whole = static_cast<int>(down);
    if (rest > 0.5f || (rest == 0.5f && whole % 2 != 0)) ++whole;
    return whole;
}

std::string LevelTimeText(float seconds) {
    return ToHourFormat(RoundHalfToEven(seconds));
}

} // namespace Match3
