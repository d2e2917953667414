/*
 * Builds the path's waypoints from the node's position at the time of the call, so a later move of
 * the node doesn't shift them.
 */
#include "framework/core/nodes/TweenExt.h"

#include "engine/core/maths/Numbers.h"

namespace TweenExt {

Tween DOJump3D(const NodeRef& node, Vec3 target, float jumpPower, float duration) {
    return DOJump3D(node, target, duration, Vec3(0, jumpPower, 0));
}

Tween DOJump3D(const NodeRef& node, Vec3 target, float duration, Vec3 midPointOffset) {
    return Tween::Path(*node, {Lerp(node->Position(), target, 0.5f) + midPointOffset, target}, duration);
}

Tween DOJump3D(const NodeRef& node, Vec3 target, float duration, Vec3 midPointOffset1, Vec3 midPointOffset2) {
    const Vec3 start = node->Position();
    const Vec3 third = (target - start) / 3.0f;
    // Between x = 0 and x = 9 the inner points fall on 3 and 6, before their offsets.
    return Tween::Path(*node, {start + third + midPointOffset1, target - third + midPointOffset2, target}, duration);
}

} // namespace TweenExt
