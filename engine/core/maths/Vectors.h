// Vectors and rotations. Space is left-handed with y up.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

inline namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

// Turns +z along `forward`, with +y as near `up` as it can be. None for a zero `forward`; an `up` along it is taken as
// the nearest of the other axes.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
// From `from` as far as `maxDegrees` toward `to`, never past it.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// Degrees, from 0 to 180; 0 when either has no length.
float Angle(Vec3 from, Vec3 to);
// Degrees from -180 to 180, positive counter-clockwise; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);
// The turn about z, in degrees, that points +x along `direction`; 0 for no direction.
float DirectionAngle(Vec2 direction);

} // namespace engine
