// The room that an element asks for along one axis, and how a line of elements shares the room that there is.
#pragma once

#include <span>
#include <vector>

inline namespace engine {

enum class Axis { Horizontal, Vertical };

// The index of that component in a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0; // its share of the room that is left over
};

// End to end, or side by side.
LayoutSize SumOf(std::span<const LayoutSize> sizes, float spacing);
LayoutSize LargestOf(std::span<const LayoutSize> sizes);

// Everyone gets the minimum, then grows evenly towards the preferred size; the flexible share the rest.
std::vector<float> ShareRoom(std::span<const LayoutSize> sizes, float spacing, float room);

} // namespace engine
