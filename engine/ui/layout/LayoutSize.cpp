/*
 * Combines the sizes that elements ask for along one axis, and divides a room among them.
 * ShareRoom works from the total of SumOf, which counts the gaps, so the shares it returns are for
 * the elements alone.
 */
#include "engine/ui/layout/LayoutSize.h"

#include <algorithm>
#include <cmath>

inline namespace engine {

LayoutSize SumOf(std::span<const LayoutSize> sizes, float spacing) {
    // Three elements have two gaps. The empty case stands apart because size() is unsigned, and 0
    // - 1 would wrap round to a huge number.
    const float gaps = sizes.empty() ? 0 : spacing * static_cast<float>(sizes.size() - 1);
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        total.min += size.min;
        total.preferred += size.preferred;
        total.flexible += size.flexible;
    }
    return total;
}

LayoutSize LargestOf(std::span<const LayoutSize> sizes) {
    LayoutSize largest;
    for (const LayoutSize& size : sizes) {
        largest.min = std::max(largest.min, size.min);
        largest.preferred = std::max(largest.preferred, size.preferred);
        largest.flexible = std::max(largest.flexible, size.flexible);
    }
    return largest;
}

std::vector<float> ShareRoom(std::span<const LayoutSize> sizes, float spacing, float room) {
    const LayoutSize total = SumOf(sizes, spacing);
    const float slack = total.preferred - total.min;
    // Minimums 10 and 10, preferred 30 and 50, no spacing and a room of 50 give 30 / 60 = 0.5, so
    // the shares are 20 and 30. Below the total minimum it stays 0, and the line overflows the
    // room.
    const float growth = slack > 0 ? std::clamp((room - total.min) / slack, 0.0f, 1.0f) : 1;
    const float perShare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    std::vector<float> shares;
    shares.reserve(sizes.size());
    for (const LayoutSize& size : sizes)
        shares.push_back(std::lerp(size.min, size.preferred, growth) + size.flexible * perShare);
    return shares;
}

} // namespace engine
