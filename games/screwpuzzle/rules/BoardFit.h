// Fitting a stage's board into the screen area kept for it, and the size of the table under it.
#pragma once

#include "engine/core/maths/Vectors.h"

namespace HZ {

// Corners of a world rectangle; an empty zone is seeded with (127, 127) and (-128, -128).
struct Zone {
    Vec2 min{127, 127};
    Vec2 max{-128, -128};

    void Add(Vec2 point);
    void Add(const Zone& other);
};

struct BoardFit {
    // The board's scale: never above 1, so a board that fits is never enlarged.
    float scale = 1;
    Vec2 tableSize{0};
};

// `boardZone` spans the plates and the holes; `table` is where the table stands; `area` and `tableArea` are the world
// sizes of the two kept screen rectangles. The board stays centred on the table.
BoardFit FitBoard(const Zone& boardZone, Vec2 table, Vec2 area, Vec2 tableArea, Vec2 initTableSize);

} // namespace HZ
