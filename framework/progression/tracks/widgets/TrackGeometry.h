// Where a stat's value lies along the visible rows of a progress track.
#pragma once

#include <span>

namespace zelto::TrackGeometry {

struct Row {
    int requireValue = 0;
    float stepToNext = 0;
    // Along the fill.
    float extent = 0;
};

enum class Side { Before, Within, Past };

// The rows ascend. With none, the value is before them.
Side SideOf(std::span<const Row> rows, int value);

struct Point {
    size_t row = 0;
    // From that row's centre towards the next row's; negative before the first.
    float distance = 0;
};

// Needs at least one row.
Point PointOf(std::span<const Row> rows, int value);

} // namespace zelto::TrackGeometry
