/*
 * Plain calculations for the effects, with no node or tween in them. Results depend on the
 * arguments alone, except that the point picker also draws from the caller's random stream and
 * adds to the caller's list.
 */
#include "games/colourchain/fx/FxRules.h"

#include <algorithm>
#include <cmath>

namespace ZMR {

std::vector<float> MoneyShares(float total, int count) {
    std::vector<float> shares;
    if (count <= 0) return shares;
    // Exactly -1 marks a missing total: three icons then get 50, 55 and 60.
    if (total == -1) {
        for (int i = 0; i < count; ++i) shares.push_back(50.0f + 5.0f * static_cast<float>(i));
        return shares;
    }
    const float share = std::floor(total / static_cast<float>(count));
    // A total of 100 over 3 icons gives a share of 33 and a remainder of 1, so 33, 33 and 34.
    const float remainder = total - share * static_cast<float>(count);
    shares.assign(static_cast<size_t>(count), share);
    shares.back() += remainder;
    return shares;
}

int FlightIconCount(int amount) {
    return std::clamp(amount, 1, 30);
}

Vec2 GetRandomNonOverlappingPoint(const Rect2& stage, std::vector<Vec2>& occupied, float padding, float minDistance,
                                  int maxAttempts, RandomStream& random) {
    const auto draw = [&] {
        // Two separate statements fix the order of the draws, x before y, so a given stream gives
        // the same points.
        const float x = random.Range(stage.xMin + padding, stage.xMin + stage.width - padding);
        const float y = random.Range(stage.yMin + padding, stage.yMin + stage.height - padding);
        return Vec2(x, y);
    };
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Vec2 point = draw();
        // An empty list passes at once, so the first point is taken on its first draw.
        const bool apart = std::all_of(occupied.begin(), occupied.end(),
                                       [&](Vec2 other) { return glm::distance(point, other) >= minDistance; });
        if (apart) {
            occupied.push_back(point);
            return point;
        }
    }
    const Vec2 point = draw();
    occupied.push_back(point);
    return point;
}

float RouletteOffset(int index, float offset, float patternHeight) {
    if (patternHeight <= 0) return 0;
    float m = std::fmod(2.0f * static_cast<float>(index) - offset, patternHeight);
    // The remainder keeps the sign of its input: index 0 at offset 3 and height 10 gives -3, which
    // becomes 7.
    if (m < 0) m += patternHeight;
    // Adding the height to a tiny negative value can round up to the height itself, which lies
    // outside the range.
    if (m >= patternHeight) m = 0;
    return m;
}

float RouletteTargetOffset(float startOffset, float patternHeight) {
    if (patternHeight <= 0) return startOffset;
    // A start of 7 with height 10 stops at 10; a start of exactly 10 is already a whole turn and
    // stays there.
    return patternHeight * std::ceil(startOffset / patternHeight);
}

std::vector<Vec2> ShowcasePattern() {
    std::vector<Vec2> points = {{-0.5f, 3}, {0.5f, 3}, {-1, 2}, {0, 2},   {1, 2},  {-1, 1}, {0, 1},      {1, 1},
                                {-1, 0},    {0, 0},    {1, 0},  {-1, -1}, {0, -1}, {1, -1}, {-0.5f, -2}, {0.5f, -2}};
    Vec2 mean(0);
    for (Vec2 p : points) mean += p;
    // The mean is (0, 0.5), so the top row ends at y = 2.5 and the bottom row at -2.5.
    mean /= static_cast<float>(points.size());
    for (Vec2& p : points) p -= mean;
    return points;
}

std::vector<std::pair<int, int>> MiddleRowsLayout(int count, int rows, int cols) {
    std::vector<std::pair<int, int>> cells(static_cast<size_t>(std::max(0, count)), {-1, -1});
    const int mid = rows / 2;
    int placed = 0;
    for (int step = 0; placed < count && cols > 0; ++step) {
        // Steps 0, 1, 2, 3 give offsets 0, 1, 1, 2. With 5 rows, 4 columns and 6 pieces, row 2
        // takes four and row 3 takes two, in columns 1 and 2.
        const int offset = (step + 1) / 2;
        const int row = step % 2 == 1 ? mid + offset : mid - offset;
        if (row < 0 || row >= rows) break;
        const int n = std::min(cols, count - placed);
        const int first = (cols - n) / 2;
        for (int i = 0; i < n; ++i) cells[static_cast<size_t>(placed + i)] = {row, first + i};
        placed += n;
    }
    return cells;
}

int ColumnOfX(float x, float startX) {
    return static_cast<int>(std::nearbyint((x - startX) / 2));
}

BurstPlan PlanBurst(int amount, int maxUnit) {
    BurstPlan plan;
    // With a limit of 10, an amount of 25 gives 10 units and 5 sounds, 3 gives 3 and 3, and a
    // negative amount gives none.
    plan.units = std::max(0, std::min(amount, maxUnit));
    plan.sounds = std::min(plan.units, 5);
    return plan;
}

} // namespace ZMR
