// The tweens that move, turn and scale nodes.
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Motion.h"
#include "engine/motion/tweens/NodeProperty.h"
#include "engine/motion/tweens/TweenPlayer.h"
#include "engine/scene/Node.h"

inline namespace engine {
namespace {

using Axes = glm::bvec3;
// Masks for the axes that a tween writes. A masked-out axis keeps whatever the node holds at that
// moment.
constexpr Axes X{true, false, false}, Y{false, true, false}, Z{false, false, true};
constexpr Axes Flat{true, true, false}, All{true, true, true};

// `plan` takes the value at the start and gives the value for each progress. Other axes are left to other tweens.
template <class Plan>
Tween StartOnNode(const TweenTarget& target, NodeProperty property, Axes axes, float seconds, Plan plan) {
    // The node is looked up once, here, and both lambdas below capture it.
    const Ref<Node> node = target.GetNode();
    // Works in two stages. The outer lambda reads the property when it is called, not when it is
    // made, and hands that start value to the plan. The inner one keeps the plan's result as
    // `valueAt` and only turns progress into a value, so the start is not read again on each step.
    const auto motion = std::make_shared<Motion>(node, seconds, [=](ValueOptions options) {
        return [=, valueAt = plan(property.get(*node), options)](float progress) {
            const Vec3 value = valueAt(progress);
            // With a bool mask, mix takes the second value where the mask is true and the first
            // elsewhere: a node at (1, 2, 3), a value of (9, 9, 9) and the mask X give (9, 2, 3).
            // The current value is read anew each time, so MoveX and MoveY can run together on one
            // node without undoing each other.
            property.set(*node, axes == All ? value : glm::mix(property.get(*node), value, axes));
        };
    });
    // Set while the motion itself is still at hand; after Start the caller holds only a Tween.
    motion->settings.movedNode = node;
    return TweenPlayer::Start(motion).Target(target);
}

// Goes from the start value to `to`, or by `to` when relative: from 1, a `to` of 2 ends at 2, or
// at 3 when relative. One-axis callers fill all three components with the same number, and the
// mask in StartOnNode discards two of them.
Tween StartStraight(const TweenTarget& target, NodeProperty property, Axes axes, Vec3 to, float seconds) {
    const auto plan = [to](Vec3 from, ValueOptions options) {
        const Vec3 end = options.relative ? from + to : to;
        return [=](float progress) { return Motion::Between(from, end, progress); };
    };
    return StartOnNode(target, property, axes, seconds, plan).Ease(DefaultEase);
}

Tween StartTurn(const TweenTarget& target, NodeProperty property, Vec3 to, float seconds, Turn turn) {
    // Works on each axis by itself. From 350 to 10, (10 - 350) / 360 is about -0.94 and rounds to
    // -1, so the start becomes -10 and the turn covers 20 degrees instead of 340. An exact half
    // turn from 0 to 180 rounds 0.5 to the even 0 and stays as it is. Relative turns skip this
    // step, so a relative 720 still makes two full turns.
    const auto plan = [to, turn](Vec3 from, ValueOptions options) {
        constexpr float FullTurn = 360;
        const Vec3 end = options.relative ? from + to : to;
        // Whole turns come off the start, so that it still lands exactly on its end.
        if (turn == Turn::Shortest && !options.relative) from += FullTurn * glm::roundEven((end - from) / FullTurn);
        return [=](float progress) { return Motion::Between(from, end, progress); };
    };
    return StartOnNode(target, property, All, seconds, plan).Ease(DefaultEase);
}

// The value swings around where it was at the start. The options go unused, as the wobble is an
// offset already and being relative would change nothing.
Tween StartWobble(const TweenTarget& target, NodeProperty property, float seconds, const Wobble& wobble) {
    return StartOnNode(target, property, All, seconds, [wobble](Vec3 rest, ValueOptions) {
        // Added to the captured rest value and not to the current one, or the offsets would pile
        // up from step to step. All axes are written, so another tween of the same property on
        // this node would be overwritten.
        return [=](float progress) { return rest + wobble.At(progress); };
    });
}

// Adds a row of equal hops to a straight move. No ease is set here, unlike in the straight,
// turning and path tweens.
Tween StartJump(const TweenTarget& target, NodeProperty property, Vec3 to, Vec3 peak, int jumps, float seconds) {
    return StartOnNode(target, property, All, seconds, [=](Vec3 from, ValueOptions options) {
        const Vec3 end = options.relative ? from + to : to;
        return [=](float progress) {
            // How far the current hop has come, from 0 to 1; fewer than one jump counts as one.
            // With 2 jumps, progress 0.25 gives 0.5, the top of the first hop. At progress 1 the
            // fraction is 0, so the jump lands without any height left.
            const float hop = glm::fract(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)));
            // The factor 4 * hop * (1 - hop) is a parabola: 0 at both ends of a hop and 1 in its
            // middle, where the whole of `peak` is added.
            return Motion::Between(from, end, progress) + peak * (4 * hop * (1 - hop));
        };
    });
}

Tween StartPath(const TweenTarget& target, NodeProperty property, const std::vector<Vec3>& points, float seconds,
                PathShape shape) {
    const auto plan = [points, shape](Vec3 from, ValueOptions options) {
        // The start value becomes the first point, so the path sets off from where the node is.
        // Relative points all count from that start, not from the point before: from 5, the points
        // 1 and 2 lead through 6 and 7. Without any points the route is the start alone, and the
        // node stays there.
        std::vector<Vec3> through{from};
        for (const Vec3& point : points) through.push_back(options.relative ? from + point : point);
        // The route is built once per start, since its constructor measures the whole curve, and
        // is then only looked up. It stops at its ends, so an ease that overshoots doesn't carry
        // the node beyond them.
        return [route = Route(std::move(through), shape)](float progress) { return route.At(progress); };
    };
    return StartOnNode(target, property, All, seconds, plan).Ease(DefaultEase);
}

} // namespace

Tween Tween::Move(const TweenTarget& target, Vec3 to, float seconds) {
    return StartStraight(target, NodeProperty::Position, All, to, seconds);
}

Tween Tween::MoveX(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::Position, X, Vec3(to), seconds);
}

Tween Tween::MoveY(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::Position, Y, Vec3(to), seconds);
}

Tween Tween::MoveZ(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::Position, Z, Vec3(to), seconds);
}

Tween Tween::LocalMove(const TweenTarget& target, Vec3 to, float seconds) {
    return StartStraight(target, NodeProperty::LocalPosition, All, to, seconds);
}

Tween Tween::LocalMoveX(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::LocalPosition, X, Vec3(to), seconds);
}

Tween Tween::LocalMoveY(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::LocalPosition, Y, Vec3(to), seconds);
}

Tween Tween::LocalMoveZ(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::LocalPosition, Z, Vec3(to), seconds);
}

// The mask leaves the anchored z alone, so the 0 given for it is never written.
Tween Tween::AnchorMove(const TweenTarget& target, Vec2 to, float seconds) {
    return StartStraight(target, NodeProperty::AnchoredPosition, Flat, Vec3(to, 0), seconds);
}

Tween Tween::AnchorMoveX(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::AnchoredPosition, X, Vec3(to), seconds);
}

Tween Tween::AnchorMoveY(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::AnchoredPosition, Y, Vec3(to), seconds);
}

Tween Tween::SizeDelta(const TweenTarget& target, Vec2 to, float seconds) {
    return StartStraight(target, NodeProperty::SizeDelta, Flat, Vec3(to, 0), seconds);
}

Tween Tween::Scale(const TweenTarget& target, Vec3 to, float seconds) {
    return StartStraight(target, NodeProperty::Scale, All, to, seconds);
}

Tween Tween::Scale(const TweenTarget& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Tween::ScaleX(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::Scale, X, Vec3(to), seconds);
}

Tween Tween::ScaleY(const TweenTarget& target, float to, float seconds) {
    return StartStraight(target, NodeProperty::Scale, Y, Vec3(to), seconds);
}

Tween Tween::Rotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn) {
    return StartTurn(target, NodeProperty::Angles, degrees, seconds, turn);
}

Tween Tween::LocalRotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn) {
    return StartTurn(target, NodeProperty::LocalAngles, degrees, seconds, turn);
}

// Punches and shakes of position act on the anchored position, whereas Move and Jump act on
// Position.
Tween Tween::PunchPosition(const TweenTarget& target, Vec3 strength, float seconds, Punch punch) {
    // The duration is passed twice: as the length of the tween and as part of the wobble.
    return StartWobble(target, NodeProperty::AnchoredPosition, seconds, {strength, seconds, punch});
}

Tween Tween::PunchRotation(const TweenTarget& target, Vec3 strength, float seconds, Punch punch) {
    return StartWobble(target, NodeProperty::LocalAngles, seconds, {strength, seconds, punch});
}

Tween Tween::PunchScale(const TweenTarget& target, Vec3 strength, float seconds, Punch punch) {
    return StartWobble(target, NodeProperty::Scale, seconds, {strength, seconds, punch});
}

Tween Tween::ShakePosition(const TweenTarget& target, Vec3 strength, float seconds, Shake shake) {
    return StartWobble(target, NodeProperty::AnchoredPosition, seconds, {strength, seconds, shake});
}

Tween Tween::ShakeRotation(const TweenTarget& target, Vec3 strength, float seconds, Shake shake) {
    return StartWobble(target, NodeProperty::LocalAngles, seconds, {strength, seconds, shake});
}

Tween Tween::ShakeScale(const TweenTarget& target, Vec3 strength, float seconds, Shake shake) {
    return StartWobble(target, NodeProperty::Scale, seconds, {strength, seconds, shake});
}

// `up` is not normalised, so its length scales the height.
Tween Tween::Jump(const TweenTarget& target, Vec3 to, float height, int jumps, float seconds, Vec3 up) {
    return StartJump(target, NodeProperty::Position, to, up * height, jumps, seconds);
}

Tween Tween::LocalJump(const TweenTarget& target, Vec3 to, float height, int jumps, float seconds) {
    return StartJump(target, NodeProperty::LocalPosition, to, {0, height, 0}, jumps, seconds);
}

Tween Tween::Path(const TweenTarget& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return StartPath(target, NodeProperty::Position, points, seconds, shape);
}

Tween Tween::LocalPath(const TweenTarget& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return StartPath(target, NodeProperty::LocalPosition, points, seconds, shape);
}

} // namespace engine
