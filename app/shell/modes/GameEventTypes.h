// What the modes' events carry, apart from the events, so that plain rules can name them.
#pragma once

namespace tevrinquass {

// How many of an offer's shapes are swapped for ones that suit the board.
enum class ShapeSpawnType { Normal, OneBeauty, TwoBeauty, ThreeBeauty, Perfect };

// How hard, and along which axes, the camera shakes.
struct ShakeParam {
    float severity = 0;
    bool vertical = false;
    bool horizontal = false;
};

} // namespace tevrinquass
