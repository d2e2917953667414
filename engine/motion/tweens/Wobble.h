// The swings of a punch or a shake: offsets that start and end at rest.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"

inline namespace engine {

// The vibrato is swings a second; there are always at least two.
struct Punch {
    int vibrato = 10;
    // How far it swings back past its rest, as a share of the swing out.
    float elasticity = 1;
};

struct Shake {
    int vibrato = 10;
    // How many degrees a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

class Wobble {
public:
    Wobble(Vec3 strength, float seconds, Punch punch);
    Wobble(Vec3 strength, float seconds, Shake shake);

    Vec3 At(float progress) const;

private:
    struct Stop {
        float time;
        Vec3 offset;
    };

    void SwingTo(Vec3 offset, float length);

    std::vector<Stop> stops{{0, Vec3(0)}};
};

} // namespace engine
