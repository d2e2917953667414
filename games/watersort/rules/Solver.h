// The greedy solver of the level tools. It reads the colours only: hidden layers, keys, chains, covers and place
// locks change nothing in it. `LevelSearch` is the full search over the real rules.
#pragma once

#include <optional>
#include <vector>

#include "games/watersort/rules/LevelData.h"

namespace CoreKavo {

class WaterSortSolver {
public:
    using Step = LevelDetailConfig::Step;

    struct MoveInfo {
        int from = 0;
        int to = 0;
        int amount = 0;
        int point = 0;
    };

    // None when a position without any move is reached; else the steps, finished or not.
    static std::optional<std::vector<Step>> Solve(const LevelDetailConfig& level, int capacity, int maxSteps);

    // Colours bottom first, one list a tube.
    using Tubes = std::vector<std::vector<int>>;
    static std::vector<MoveInfo> GenerateMoves(const Tubes& tubes, int capacity);
    static bool IsSolved(const Tubes& tubes, int capacity);
};

} // namespace CoreKavo
