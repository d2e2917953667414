// The moves that shuffle the cases before the player picks one, and which four a game gets.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"

// One loop moves the case of each slot a fixed number of places along the list, wrapping round.
struct BasePattern {
    // Board slots, counted from 1.
    std::vector<int> patternIndex;
    bool isSwap = false;

    // The place in the list to which one loop takes the case at `place`.
    size_t NextPlace(size_t place) const;
};

// Turns the cases round a ring.
BasePattern CirclePattern(std::vector<int> slots);
// Exchanges the first half of the slots with the second, pair by pair.
BasePattern SwapPattern(std::vector<int> slots);

struct ShuffleStep {
    const BasePattern* pattern;
    int loops;
    float secondsPerLoop;
};

// Where it can, the shuffle opens by moving the case in `specialSlot`, so that the player may try to follow it.
std::vector<ShuffleStep> PlanShuffle(std::span<const BasePattern> patterns, int specialSlot, float firstLoopSeconds,
                                     RandomStream& random);
