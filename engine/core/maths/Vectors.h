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

} // namespace engine
