// Number and time texts, gem goals to and from lists, and random point sets for effects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/maths/Vectors.h"
#include "games/blockpuzzle/rules/TargetData.h"

namespace tevrinquass::Utility {

// "999", "1,000", "999,999", "1.5M", "2B": one decimal at most, and none when it is 0.
std::string FormatNumber(int num);
// The same with the given group separator.
std::string FormatNumberWithoutPostFix(std::optional<double> number, char separator);
std::string FormatNumber(int num, char thousandSeparator);

// Each field at least two digits; the leading one is not capped. 3725 s: "62:05", "62m05s", "01:02:05", "01h02m05s".
std::string ToMinuteSecond(int seconds);
std::string ToMinuteSecondText(int seconds);
std::string ToHourMinuteSecond(int seconds);
std::string ToHourMinuteSecondText(int seconds);

using tevrinquass::GoalItemDictToList;
using tevrinquass::GoalItemListToDict;

// None for a count below 1. Point i lies at 360 / count x i degrees, no farther than the smaller range, in the plane of
// x and y (2D) or of x and z (3D).
std::optional<std::vector<Vec3>> GetListRandomPosCircle2D(Vec3 centre, int count, float rangeX, float rangeY,
                                                          RandomStream& random);
std::optional<std::vector<Vec3>> GetListRandomPosCircle3D(Vec3 centre, int count, float rangeX, float rangeY,
                                                          RandomStream& random);
// Offsets drawn from the ranges, both ends included; a point nearer than `minDistance` to an earlier one is drawn
// again, 20 draws at most, the last kept.
std::optional<std::vector<Vec3>> GetListRandomPos2D(Vec3 centre, int count, float minX, float maxX, float minY,
                                                    float maxY, float minDistance, RandomStream& random);

template <class T>
bool TryParseEnum(std::string_view key, T& result) {
    const std::optional<T> parsed = ParseEnum<T>(key);
    if (parsed) result = *parsed;
    return parsed.has_value();
}

} // namespace tevrinquass::Utility
