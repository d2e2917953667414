/*
 * Plays the best-scoring pour again and again on plain lists of colours, without ever taking one
 * back. `Solve` copies the colours out of the level, asks `GenerateMoves` for the pours of each
 * position and applies the winner, until `IsSolved` holds, no pour gains anything, or the step
 * limit is reached.
 */
#include "games/watersort/rules/Solver.h"

#include <algorithm>

namespace CoreKavo {

// Empty tubes count as done; three equal layers at capacity 4 don't.
bool WaterSortSolver::IsSolved(const Tubes& tubes, int capacity) {
    return std::ranges::all_of(tubes, [capacity](const std::vector<int>& tube) {
        if (tube.empty()) return true;
        return static_cast<int>(tube.size()) == capacity &&
               std::ranges::all_of(tube, [&](int color) { return color == tube.front(); });
    });
}

std::vector<WaterSortSolver::MoveInfo> WaterSortSolver::GenerateMoves(const Tubes& tubes, int capacity) {
    std::vector<MoveInfo> moves;
    for (size_t i = 0; i < tubes.size(); ++i) {
        const std::vector<int>& source = tubes[i];
        if (source.empty()) continue;
        const int top = source.back();
        int run = 0;
        // The run is the block of equal colours at the top, which pours together as far as the
        // target has room.
        for (auto layer = source.rbegin(); layer != source.rend() && *layer == top; ++layer) ++run;
        for (size_t j = 0; j < tubes.size(); ++j) {
            const std::vector<int>& target = tubes[j];
            if (j == i || static_cast<int>(target.size()) >= capacity) continue;
            if (!target.empty() && target.back() != top) continue;
            const int amount = std::min(run, capacity - static_cast<int>(target.size()));
            const int left = static_cast<int>(source.size()) - amount;
            int point = amount;
            // From {1, 2, 2} onto {2} the point is 2. Onto {2, 2, 2} just one layer fits, a 2
            // stays on top, and the point is 0. From {2, 2} onto {2} the tube empties for 4, but
            // into an empty tube it gains 0.
            if (left < 1) {
                point = target.empty() ? 0 : 2 * amount;
            } else if (source[static_cast<size_t>(left - 1)] == top) {
                point = 0;
            }
            moves.push_back({static_cast<int>(i), static_cast<int>(j), amount, point});
        }
    }
    return moves;
}

std::optional<std::vector<WaterSortSolver::Step>> WaterSortSolver::Solve(const LevelDetailConfig& level, int capacity,
                                                                         int maxSteps) {
    Tubes tubes;
    for (const TubeData& tube : level.tubes) {
        std::vector<int>& colors = tubes.emplace_back();
        for (const WaterData& layer : tube.waterDatas) colors.push_back(layer.colorId);
    }
    std::vector<Step> steps;
    for (int iteration = 0; iteration < maxSteps; ++iteration) {
        if (IsSolved(tubes, capacity)) break;
        const std::vector<MoveInfo> moves = GenerateMoves(tubes, capacity);
        if (moves.empty()) return std::nullopt;
        const MoveInfo* best = &moves.front();
        for (const MoveInfo& move : moves) {
            // Strictly greater, so the first of equal moves wins.
            if (move.point > best->point) best = &move;
        }
        // Pours remain but none gains, so the steps so far are returned rather than none.
        if (best->point == 0) break;
        std::vector<int>& source = tubes[static_cast<size_t>(best->from)];
        std::vector<int>& target = tubes[static_cast<size_t>(best->to)];
        for (int k = 0; k < best->amount; ++k) {
            target.push_back(source.back());
            source.pop_back();
        }
        steps.push_back({best->from, best->to});
    }
    return steps;
}

} // namespace CoreKavo
