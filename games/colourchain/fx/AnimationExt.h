// A jump along the depth axis: the board's pieces hop towards the camera while they slide across the board.
#pragma once

#include "engine/motion/Tween.h"

namespace ZMR::AnimationExt {

// Where the jump stands at `progress` (0..1): x and y move straight from `from` to `to`; z makes max(numJumps, 1)
// hops of `jumpPower`, each half rising or falling out-quad, on top of an out-quad shift from `from.z` to `to.z`.
Vec3 JumpZAt(Vec3 from, Vec3 to, float jumpPower, int numJumps, float progress);

// The jump from where the node stands when it begins, over `duration`, on the default ease; `snapping` rounds each
// coordinate to a whole number.
Tween DOJumpZ(const Ref<Node>& target, Vec3 endValue, float jumpPower, int numJumps, float duration,
              bool snapping = false);

} // namespace ZMR::AnimationExt
