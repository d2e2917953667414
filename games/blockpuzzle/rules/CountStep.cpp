#include "games/blockpuzzle/rules/CountStep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tevrinquass::CountStep {

int GetStep(int delta, const Steps& steps) {
    if (delta < 30) return steps.small;
    if (delta < 150) return steps.medium;
    return steps.large;
}

int Snap(int value, int step, int target) {
    if (step < 2) return value;
    // Integer division truncates toward zero, as the count means to.
    const int v = value / step * step;
    return std::abs(target - v) < step ? target : v;
}

int CountUp(int target, float elapsed, float seconds) {
    if (seconds <= 0 || elapsed >= seconds) return target;
    const float share = std::max(elapsed, 0.0f) / seconds;
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<float>(target) * share));
}

} // namespace tevrinquass::CountStep
