// The numbers behind the mode's moving pictures: money shares of a flight, landing points that keep apart, the
// scroll of a rolling column, and the money showcase's layout.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"

namespace ZMR {

// What each of `count` icons adds: equal whole shares with the rest on the last; 50 + 5 i without a total (-1).
std::vector<float> MoneyShares(float totalMoneyValue, int count);
// Icons of one flight: 1 to 30.
int FlightIconCount(int amount);

struct Rect2 {
    float xMin = 0;
    float yMin = 0;
    float width = 0;
    float height = 0;
};

// A point of the stage shrunk by `padding` at least `minDistance` from every occupied point, within `maxAttempts`
// draws, else one more draw regardless; the point joins the occupied list.
Vec2 GetRandomNonOverlappingPoint(const Rect2& stage, std::vector<Vec2>& occupied, float padding, float minDistance,
                                  int maxAttempts, RandomStream& random);

// Height of piece i of a rolling column above the column's foot: (2i - offset) reduced into [0, patternHeight).
float RouletteOffset(int index, float offset, float patternHeight);
// The offset at which a roll stops: the next whole turn from its start.
float RouletteTargetOffset(float startOffset, float patternHeight);

// The 16 places of the showcase block in pitch units, centred on their mean.
std::vector<Vec2> ShowcasePattern();
// The cells (row, column) where the showcase briefcases line up: middle row first, then above and below in turn,
// each row centred; a briefcase with no row left keeps its place (-1, -1).
std::vector<std::pair<int, int>> MiddleRowsLayout(int count, int rows, int cols);
// The column of a world x: (x - startX) / 2, halves to even.
int ColumnOfX(float x, float startX);

// A burst of `amount` with at most `maxUnit` units plays at most 5 arrival sounds.
struct BurstPlan {
    int units = 0;
    int sounds = 0;
};
BurstPlan PlanBurst(int amount, int maxUnit = 10);

} // namespace ZMR
