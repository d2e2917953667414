// How a particle effect emits, moves and looks. Lengths are in its node's units, angles in degrees, times in seconds.
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/Ramp.h"

inline namespace engine {

class Fields;

// A number that each particle draws for itself; content writes one number or [least, most].
struct Spread {
    float least = 0;
    float most = 0;

    Spread() = default;
    Spread(float value) : least(value), most(value) {}
    Spread(float least, float most) : least(least), most(most) {}

    float Draw() const;
};

DECLARE_CODEC(Spread);

struct ParticleSettings {
    enum class Shape { Point, Circle, Ring, Rectangle };
    enum class StopAction { None, Deactivate, Destroy };

    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& f);
    };

    float duration = 1;
    float delay = 0;
    bool looping = false;
    // Starts as if a whole round had already played.
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    // Leaves particles where they are when the node moves.
    bool worldSpace = false;
    // In world space, the quads face the camera whatever the node's turn, as sparks do; the node still turns where
    // they start and where they head.
    bool faceCamera = false;
    // What happens to the node once the last particle is gone.
    StopAction stopAction = StopAction::None;

    int maxParticles = 256;
    float rate = 0;
    // Particles for each unit that the node moves, for trails.
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    Shape shape = Shape::Point;
    Vec2 shapeSize{0};
    // The shape and its headings turned within the node, by Euler angles as a node's rotation takes them; a shape
    // turned out of the xy plane emits in depth, in world space.
    Vec3 shapeRotation{0};

    Spread lifetime = 1;
    Spread speed;
    // Counter-clockwise from the x axis. Without one, particles leave a round shape outwards and others any way.
    std::optional<Spread> direction;
    // Steady drift on top of the speed.
    Spread velocityX;
    Spread velocityY;
    // Downward acceleration.
    float gravity = 0;
    // The rate at which speed decays.
    float drag = 0;
    float noiseStrength = 0;
    float noiseFrequency = 1;
    float noiseScroll = 0;

    // Each particle takes one of these at random; without sprites it is a square.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    // The width; the height follows the sprite's shape.
    Spread size = 1;
    Spread rotation;
    Spread spin;
    // Turns a second about its own axis, as paper and coins tumble.
    Spread tumble;
    bool alignToVelocity = false;
    Ramp<Color> colorOverLife;
    Ramp<float> alphaOverLife;
    Ramp<float> sizeOverLife;

    void Describe(Fields& f);
};

} // namespace engine
