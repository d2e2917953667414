/*
 * Converts a stat's value into a place among the visible rows, with SideOf telling whether it is
 * in view and PointOf how far it lies from a row's centre.
 */
#include "framework/progression/tracks/widgets/TrackGeometry.h"

#include <algorithm>

namespace zelto::TrackGeometry {

Side SideOf(std::span<const Row> rows, int value) {
    const auto position = static_cast<float>(value);
    if (rows.empty()) return Side::Before;
    // Half a step ahead of the first row still counts as within: at 100 with a step of 50, only
    // values under 75 are before.
    if (position < static_cast<float>(rows.front().requireValue) - rows.front().stepToNext / 2) return Side::Before;

    int bound = 0;
    float halfStep = 0;
    for (const Row& row : rows) {
        if (row.requireValue <= bound) continue;
        bound = row.requireValue + static_cast<int>(row.stepToNext);
        halfStep = row.stepToNext / 2;
    }
    return position > static_cast<float>(bound) + halfStep ? Side::Past : Side::Within;
}

Point PointOf(std::span<const Row> rows, int value) {
    size_t index = 0;
    while (index + 1 < rows.size() && value >= rows[index + 1].requireValue) ++index;
    const Row& row = rows[index];
    // Without a step to divide by, the value rests on the row's centre.
    if (row.stepToNext == 0) return {index, 0};

    const auto gained = static_cast<float>(value - row.requireValue);
    const float inThisRow = std::min(row.stepToNext / 2, gained);
    const float inNextRow = std::max(gained - row.stepToNext / 2, 0.0f);
    const float nextExtent = index + 1 < rows.size() ? rows[index + 1].extent : row.extent;
    // Each half of the step is scaled by the row it crosses. With a step of 50, extents 80 and 120
    // and a gain of 40, this is (25 * 80 + 15 * 120) / 50 = 76.
    return {index, (inThisRow * row.extent + inNextRow * nextExtent) / row.stepToNext};
}

} // namespace zelto::TrackGeometry
