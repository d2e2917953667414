// Throws a node along a curve to a point in the world.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace TweenExt {

// Through the midpoint, raised by `jumpPower`.
Tween DOJump3D(const NodeRef& node, Vec3 target, float jumpPower, float duration);
// Through the midpoint, moved by the offset.
Tween DOJump3D(const NodeRef& node, Vec3 target, float duration, Vec3 midPointOffset);
// Through the points at one and two thirds of the way, each moved by its offset.
Tween DOJump3D(const NodeRef& node, Vec3 target, float duration, Vec3 midPointOffset1, Vec3 midPointOffset2);

} // namespace TweenExt
