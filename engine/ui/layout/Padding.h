// The room kept free inside the edges of a rect.
#pragma once

#include "engine/ui/layout/LayoutSize.h"

inline namespace engine {

class Fields;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    // Layouts run from the top left.
    float Before(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float After(Axis axis) const { return axis == Axis::Horizontal ? right : bottom; }
    float Along(Axis axis) const { return Before(axis) + After(axis); }

    bool operator==(const Padding&) const = default;

    void Describe(Fields& f);
};

} // namespace engine
