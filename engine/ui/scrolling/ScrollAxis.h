// The motion of scrolled content along one axis: following a finger, coasting, and springing back.
#pragma once

inline namespace engine {

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

// The positions at which the content covers the viewport.
struct ScrollRange {
    float min = 0;
    float max = 0;
    float viewSize = 0;

    float Clamp(float position) const;
};

struct ScrollFeel {
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f; // the share of the speed that is left after a second
    float elasticity = 0.1f;         // roughly the seconds that springing back takes
};

class ScrollAxis {
public:
    float velocity = 0;

    // Where the content stands when a finger wants it at `wanted`: past the ends it lags more and more.
    static float Follow(float wanted, const ScrollRange& range, const ScrollFeel& feel);
    // The inverse of Follow, so that catching stretched content doesn't make it jump.
    static float Grip(float position, const ScrollRange& range, const ScrollFeel& feel);

    // Learns the speed of a drag from the distance moved in one frame.
    void Track(float moved, float seconds);
    // One frame of free motion; returns the new position.
    float Coast(float position, const ScrollRange& range, const ScrollFeel& feel, float seconds);

private:
    float SpringTo(float rest, float position, float elasticity, float seconds);
};

} // namespace engine
