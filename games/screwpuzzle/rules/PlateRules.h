// The plates' rules that are geometry and numbers: the snap onto two screws, the push after a release, the sideways
// push off a support, the swing keeper and the covered test of a hole under a plate's hole.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"

namespace HZ {

struct Pose2D {
    Vec2 position{0};
    // Degrees about the view axis.
    float rotation = 0;
};

// A plate that gains its second screw turns so that the line through its two holes (h1, h2, in its own frame) runs
// along the line through the screws (s1, s2), and moves so that its first hole sits on its screw.
Pose2D SnapToTwoScrews(Vec2 s1, Vec2 s2, Vec2 h1, Vec2 h2);

// A plate let go to one screw is pushed away from the board's middle line: -1 left of it, else +1.
float ReleaseDirection(float plateX);

struct Support {
    // The highest point where the plate touches it.
    Vec2 point{0};
    float minX = 0;
    float maxX = 0;
};

// The plate slides toward the nearer end of what carries it, measured over the highest supports; an even split keeps
// `current`.
float SlidingDirection(const std::vector<Support>& supports, float plateCentreX, float current);
// The push along the plate's own x axis, turned with it; a push that would be mostly vertical goes sideways instead.
Vec2 SlidingImpulse(float rotationDegrees, float force, float direction);

// Tracks the swing of a plate on one screw: the extremes of its rotation since the last push.
struct SwingTracker {
    enum class Action { KeepSwinging, FreeSwing, Push };

    explicit SwingTracker(float rotation = 0) : lastRotation(rotation) {}

    // One physics step at rotation `r`: an amplitude of `deadAmplitude` or more needs nothing (KeepSwinging: damping
    // as usual); below it the damping goes (FreeSwing); below a third of it the plate wants a push (and the extremes
    // start again).
    Action Step(float r, float deadAmplitude);
    float Amplitude() const { return maxRotation - minRotation; }

    float lastRotation = 0;
    bool isRotationIncreasing = false;
    float minRotation = -180;
    float maxRotation = 180;
};

// The push of the swing keeper: against the turning.
float SwingImpulse(float angularVelocity, float force);

// A board hole's check circle (c, r) under a plate hole's rim (m, R) is covered when the rim crosses it.
bool RimCrossesCircle(Vec2 c, float r, Vec2 m, float rimRadius);

} // namespace HZ
