/*
 * Slides a node in a straight line while it hops in depth. One function turns a progress into a
 * point and holds no state; the tween feeds it progress and writes the result to the node. The
 * start point sits in shared storage, so the start callback can refresh it and the progress
 * callback sees the new value.
 */
#include "games/colourchain/fx/AnimationExt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/Node.h"

namespace ZMR::AnimationExt {

namespace {

float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

} // namespace

Vec3 JumpZAt(Vec3 from, Vec3 to, float jumpPower, int numJumps, float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const int jumps = std::max(numJumps, 1);
    // Which half-jump the progress is in, and how far through it.
    const float halves = p * static_cast<float>(2 * jumps);
    // The cap keeps p = 1 in the last falling half with u = 1, where the hop is 0. With one jump,
    // p = 0.75 gives halves = 1.5, so half = 1, u = 0.5 and a falling hop of 0.25.
    const float half = std::min(std::floor(halves), static_cast<float>(2 * jumps - 1));
    const float u = halves - half;
    const bool rising = static_cast<int>(half) % 2 == 0;
    const float hop = rising ? OutQuad(u) : 1 - OutQuad(u);
    Vec3 at = from + (to - from) * p;
    at.z = from.z + (to.z - from.z) * OutQuad(p) + jumpPower * hop;
    return at;
}

Tween DOJumpZ(const Ref<Node>& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    auto from = std::make_shared<Vec3>(target ? target->Position() : Vec3(0));
    return Tween::Float(target, 0, 1, duration,
                        [target, from, endValue, jumpPower, numJumps, snapping](float progress) {
                            if (!target) return;
                            Vec3 at = JumpZAt(*from, endValue, jumpPower, numJumps, progress);
                            if (snapping) at = Vec3(std::round(at.x), std::round(at.y), std::round(at.z));
                            target->SetPosition(at);
                        })
        .Target(target)
        .OnStart(target, [target, from] {
            // The node may have moved between the making of the tween and its start, so the point
            // read above is replaced here.
            if (target) *from = target->Position();
        });
}

} // namespace ZMR::AnimationExt
