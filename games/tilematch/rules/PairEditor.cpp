/*
 * Both queries scan every place given, with y holding the layer number and the one-step bounds
 * inclusive.
 */
#include "games/tilematch/rules/PairEditor.h"

#include <algorithm>
#include <cmath>

namespace Ziriz2 {

int TopLayer(std::span<const Vec3> places, float x, float z) {
    int top = -1;
    for (const Vec3& p : places) {
        if (p.x >= x - 1 && p.x <= x + 1 && p.z >= z - 1 && p.z <= z + 1) {
            // Rounding keeps a y of 1.9999 on layer 2, where a bare cast would give 1.
            top = std::max(top, static_cast<int>(std::lround(p.y)));
        }
    }
    return top;
}

bool IsCovered(std::span<const Vec3> places, Vec3 place) {
    return std::ranges::any_of(places, [&](const Vec3& p) {
        return std::abs(p.y - (place.y + 1)) < 0.5f && std::abs(p.x - place.x) <= 1 && std::abs(p.z - place.z) <= 1;
    });
}

} // namespace Ziriz2
