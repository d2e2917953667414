#include "games/blockpuzzle/rules/CountStep.h"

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

} // namespace tevrinquass::CountStep
