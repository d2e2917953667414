// The cash burst's plain rules: how many notes an amount flies, where around the source they burst to, and the
// curve each note flies on to the wallet.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"

namespace HZ {

struct FloatRange {
    float min = 0;
    float max = 0;
    float Random(RandomStream& random) const { return random.Range(min, max); }
};

// The burst's size on a log scale of the amount between the cash ends, rounded half to even.
int CashUnitCount(double amount, FloatRange nUnitRange, FloatRange cashRange);
// Never more notes than the amount.
int UnitsOfPlay(double amount, int maxUnit);

// `count` points around the source, each at radius × sqrt(0.5..1).
std::vector<Vec3> BurstPoints(int count, float radius, RandomStream& random);
// Cached points are made again when a burst needs more than they hold.
void EnsureBurstPoints(std::vector<Vec3>& points, int needed, float radius, RandomStream& random);

// The middle of the flight: two thirds of the way, pushed off sideways, at the note's depth.
Vec3 CashCurveMiddle(Vec3 from, Vec3 to);

} // namespace HZ
