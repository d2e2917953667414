// Stages a reveal: which reels land which multipliers, so that they add up to the value won, and which just miss one.
#pragma once

#include <array>
#include <vector>

inline namespace engine {
class RandomStream;
}

namespace Feature::SlotMachine {

// What a single symbol may show, ascending.
inline constexpr std::array CaseValues{1, 2, 3, 5};
// The most that the reels add up to, whatever was won.
inline constexpr int MaxTotal = 5;

struct Win {
    // From the bottom of the window.
    int row = 0;
    int value = 1;
};

// Where a symbol stops half in view before the reel settles without it.
enum class NearMiss { Below = -1, None = 0, Above = 1 };

struct ReelPlan {
    int Sum() const;

    std::vector<Win> wins;
    NearMiss nearMiss = NearMiss::None;
    int nearMissValue = 0;
};

struct SlotRevealPlan {
    enum class Script { LastReel, BuildUp, EarlyThenLast };

    static SlotRevealPlan Make(int total, int reelCount, int rows, RandomStream& random);

    Script kind = Script::LastReel;
    int total = 1;
    // Of the parts chosen, including any that found no free row.
    int rawSum = 0;
    // From left to right.
    std::vector<ReelPlan> reels;
};

} // namespace Feature::SlotMachine
