/*
 * Turns a description into a running tween. Describe ties the named entries to the members, and
 * Start picks the node, applies the start value and chains the settings onto the tween that
 * StartOn chooses by kind.
 */
#include "engine/motion/tweens/TweenRecipe.h"

#include "engine/motion/tweens/AuthoredValue.h"
#include "engine/scene/SceneFields.h"

inline namespace engine {

void TweenRecipe::Describe(Fields& f) {
    f.Optional("id", id);
    f.Optional("kind", kind);
    f.Optional("target", target);
    f.Optional("from", from);
    // The only entry that must be present.
    f.Required("to", to);
    f.Optional("duration", duration);
    f.Optional("delay", delay);
    f.Optional("ease", ease);
    f.Optional("loops", loops);
    f.Optional("loop", loop);
    f.Optional("relative", relative);
    f.Optional("unscaled", unscaled);
    f.Optional("vibrato", vibrato);
    f.Optional("elasticity", elasticity);
    f.Optional("randomness", randomness);
}

Tween TweenRecipe::Start(Node& fallback) const {
    Node& node = target ? *target : fallback;
    // A tween of no length, completed on the spot, puts the start value in place through the same
    // code as the real one. It has to come first, so that the tween below starts from that value.
    // `relative` is set only on the second tween, so `from` is taken as an absolute value.
    if (!from.IsNull()) StartOn(node, from, 0).Complete();
    return StartOn(node, to, duration)
        .Relative(relative)
        .Delay(delay)
        .Ease(ease)
        .Loops(loops, loop)
        .Unscaled(unscaled)
        .Id(id);
}

Tween TweenRecipe::StartOn(Node& node, const Value& end, float seconds) const {
    // Both are made whatever the kind, and a kind uses at most one of them; `vibrato` serves both.
    const Punch punch{vibrato, elasticity};
    const Shake shake{vibrato, randomness};
    switch (kind) {
        case Kind::Scale:
            return Tween::Scale(node, ReadAuthored(end, Vec3(1)), seconds);
        case Kind::Move:
            return Tween::AnchorMove(node, ReadAuthored<Vec2>(end), seconds);
        case Kind::Rotate:
            // Beyond360 takes the angles as written: from 0, an end of 720 makes two full turns,
            // where Turn::Shortest would make none.
            return Tween::LocalRotate(node, ReadAuthoredAngles(end), seconds, Turn::Beyond360);
        case Kind::Size:
            return Tween::SizeDelta(node, ReadAuthored<Vec2>(end), seconds);
        case Kind::Fade:
            return Tween::Fade(node, ReadAuthored<float>(end), seconds);
        case Kind::Tint:
            return Tween::Tint(node, ReadAuthored<Color>(end), seconds);
        case Kind::PunchScale:
            return Tween::PunchScale(node, ReadAuthored<Vec3>(end), seconds, punch);
        case Kind::PunchPosition:
            return Tween::PunchPosition(node, ReadAuthored<Vec3>(end), seconds, punch);
        case Kind::PunchRotation:
            return Tween::PunchRotation(node, ReadAuthoredAngles(end), seconds, punch);
        case Kind::ShakeScale:
            return Tween::ShakeScale(node, ReadAuthored<Vec3>(end), seconds, shake);
        case Kind::ShakePosition:
            return Tween::ShakePosition(node, ReadAuthored<Vec3>(end), seconds, shake);
        case Kind::ShakeRotation:
            return Tween::ShakeRotation(node, ReadAuthoredAngles(end), seconds, shake);
    }
    // Reached only if `kind` holds none of the listed values. With no default case, a compiler can
    // warn when a new kind is left out above.
    return {};
}

} // namespace engine
