/*
 * Grows a zone point by point, then derives one uniform scale and a table size from it.
 */
#include "games/screwpuzzle/rules/BoardFit.h"

#include <algorithm>
#include <cmath>

namespace HZ {

void Zone::Add(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Zone::Add(const Zone& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

BoardFit FitBoard(const Zone& boardZone, Vec2 table, Vec2 area, Vec2 tableArea, Vec2 initTableSize) {
    Vec2 needed;
    for (int axis = 0; axis < 2; ++axis) {
        // The board stays centred, so the farther side counts twice: a zone from -3 to 5 around 0
        // needs 10, and an area of 8 gives scale 0.8.
        needed[axis] =
            2 * std::max(std::abs(boardZone.min[axis] - table[axis]), std::abs(boardZone.max[axis] - table[axis]));
    }
    BoardFit fit;
    fit.scale = std::min({area.x / needed.x, area.y / needed.y, 1.0f});
    for (int axis = 0; axis < 2; ++axis) {
        // The cap comes last, so `tableArea` wins even over the initial size.
        fit.tableSize[axis] = std::min(std::max(initTableSize[axis], needed[axis]), tableArea[axis]);
    }
    return fit;
}

} // namespace HZ
