#include "games/watersort/rules/ArcLayout.h"

#include <cmath>

namespace CoreKavo {

std::vector<Vec3> ArcPlaces(int count, float spacing, float arcHeight, float arcSharpness, bool invertArc) {
    std::vector<Vec3> places;
    const float half = spacing * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float x = spacing * static_cast<float>(i) - half;
        // One child leaves 0 over 0: it stands in the middle, at the top, as the middle of any odd row does.
        const float c = half == 0 ? 0 : std::pow(std::abs(x / half), 1 / arcSharpness);
        const float y = arcHeight * (1 - c);
        places.push_back({x, invertArc ? -y : y, 0});
    }
    return places;
}

} // namespace CoreKavo
