// How a counting label steps: coarser steps for bigger changes, and every shown value a multiple of the step but the
// last, which is the target itself.
#pragma once

namespace tevrinquass::CountStep {

struct Steps {
    int small = 1;
    int medium = 5;
    int large = 10;
};

// Below 30 the small step, below 150 the medium one, else the large.
int GetStep(int delta, const Steps& steps = {});
// The value down to a multiple of the step (toward zero), or the target once it is less than a step away.
int Snap(int value, int step, int target);
// A count-up from 0 to the target over `seconds`: the nearest whole number, halves to the even one; the target from
// `seconds` on.
int CountUp(int target, float elapsed, float seconds);

} // namespace tevrinquass::CountStep
