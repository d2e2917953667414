/*
 * Turns authored move, rotate, scale and fade parts into tweens, and reads those parts from
 * content. Away poses are measured from the rest placement that the caller hands in, not from
 * where the node happens to be, so the same rest has to reach AddTo and Restore. An away pose
 * stays an untyped Value until it is used, so Validate reads it while content loads in the form
 * that AddTo will want later.
 */
#include "engine/views/Transition.h"

#include "engine/content/Fields.h"
#include "engine/motion/tweens/AuthoredValue.h"
#include "engine/render/CanvasGroup.h"

inline namespace engine {
namespace {

enum class Side { left, right, top, bottom };

// Room for shadows, which reach beyond a rectangle.
constexpr float Clearance = 40;

// How far the node must go from its rest to clear its parent.
Vec2 OffsetBeyond(Side side, const Node& node, const Placement& rest) {
    const Rect room = node.Parent() ? node.Parent()->LocalRect() : node.LocalRect();
    // The first two terms give the anchor's place in the parent. Adding the rest position gives
    // the pivot at rest, even while an animation has the node elsewhere: local 130, anchored 30
    // and rest 10 make 110.
    const Vec2 pivot = Vec2(node.LocalPosition()) - node.AnchoredPosition() + Vec2(rest.anchoredPosition);
    // With a parent from -500 to 500, the pivot at 0 and a node from -100 to 100, down is -640 and
    // up is 640. Either way the near edge ends 40 outside the parent.
    const Vec2 down = room.min - pivot - node.LocalRect().max - Clearance;
    const Vec2 up = room.max - pivot - node.LocalRect().min + Clearance;
    const Vec2 offset = side == Side::left || side == Side::bottom ? down : up;
    return side == Side::left || side == Side::right ? Vec2(offset.x, 0) : Vec2(0, offset.y);
}

} // namespace

Transition Transition::Fade(float seconds) {
    Transition transition;
    transition.duration = seconds;
    transition.fade = Part{.away = 0};
    return transition;
}

Transition Transition::Pop(float seconds, float awayScale, Ease ease) {
    Transition transition = Fade(seconds);
    // The given ease goes to the scale alone. The fade keeps the transition's ease, so an
    // overshooting ease doesn't reach the alpha.
    transition.scale = Part{.away = awayScale, .ease = ease};
    return transition;
}

Transition Transition::Slide(float seconds, std::string_view side, Ease ease) {
    Transition transition;
    transition.duration = seconds;
    transition.move = Part{.away = side, .ease = ease};
    return transition;
}

void TransitionPart::Describe(Fields& f) {
    f.Required("away", away);
    f.Optional("duration", duration);
    f.Optional("ease", ease);
    f.Optional("delay", delay);
}

void Transition::Describe(Fields& f) {
    f.Optional("duration", duration);
    f.Optional("ease", ease);
    f.Optional("move", move);
    f.Optional("rotate", rotate);
    f.Optional("scale", scale);
    f.Optional("fade", fade);
}

void Transition::Validate() const {
    // The values read here are thrown away; reading them is the check.
    if (move && move->away.IsText()) ReadAuthored<Side>(move->away);
    if (move && !move->away.IsText()) ReadAuthored<Vec2>(move->away);
    if (rotate) ReadAuthoredAngles(rotate->away);
    if (scale) ReadAuthored<Vec3>(scale->away);
    if (fade) ReadAuthored<float>(fade->away);
}

void Transition::AddTo(const Tween& sequence, Node& node, const Placement& rest, Direction direction) const {
    const auto add = [&](const Part& part, auto atRest, auto away, auto tweenTo) {
        // Going in, a finished tween of no length puts the node in its away pose now. Without it,
        // a part with a delay would show the node at rest until the delay is over.
        if (direction == Direction::In) tweenTo(away, 0).Complete();
        const Tween tween = tweenTo(direction == Direction::In ? atRest : away, part.duration.value_or(duration));
        // Parts overlap rather than queue: a delay of 0.1 and a duration of 0.25 end at 0.35,
        // whatever the others do.
        sequence.Insert(part.delay, tween.Ease(part.ease.value_or(ease)));
    };
    if (move) {
        const Vec2 atRest(rest.anchoredPosition);
        const Vec2 offset = move->away.IsText() ? OffsetBeyond(ReadAuthored<Side>(move->away), node, rest)
                                                : ReadAuthored<Vec2>(move->away);
        add(*move, atRest, atRest + offset,
            [&](Vec2 to, float seconds) { return Tween::AnchorMove(node, to, seconds); });
    }
    if (rotate) {
        add(*rotate, rest.eulerAngles, rest.eulerAngles + ReadAuthoredAngles(rotate->away),
            [&](Vec3 to, float seconds) { return Tween::LocalRotate(node, to, seconds, Turn::Beyond360); });
    }
    if (scale) {
        // Multiplied, not added: a rest scale of 2 and an away of 0.6 give 1.2.
        add(*scale, rest.scale, rest.scale * ReadAuthored(scale->away, Vec3(1)),
            [&](Vec3 to, float seconds) { return Tween::Scale(node, to, seconds); });
    }
    if (fade) {
        // A placement is not asked for an alpha; rest is always fully opaque, here and in Restore.
        add(*fade, 1.0f, ReadAuthored<float>(fade->away),
            [&](float to, float seconds) { return Tween::Fade(node.GetOrAdd<CanvasGroup>(), to, seconds); });
    }
}

void Transition::Restore(Node& node, const Placement& rest) const {
    if (move) node.SetAnchoredPosition(Vec2(rest.anchoredPosition));
    if (rotate) node.SetLocalEulerAngles(rest.eulerAngles);
    if (scale) node.SetLocalScale(rest.scale);
    if (fade) node.GetOrAdd<CanvasGroup>()->SetAlpha(1);
}

void Codec<TransitionPart>::Read(TransitionPart& field, const Value& value, Reader& reader) {
    if (value.IsMap()) {
        FieldList(field).Read(value, reader);
    } else {
        // So `fade: 0` becomes an away of 0, with the transition's duration and ease.
        field.away = value;
    }
}

void Codec<Transition>::Read(Transition& field, const Value& value, Reader& reader) {
    // Clears the parts that code set as the default. Content with only `move: left` on a view that
    // fades by default then moves without fading.
    field = {};
    if (value.AsText() == "none") {
        field.duration = 0;
    } else {
        FieldList(field).Read(value, reader);
        field.Validate();
    }
}

} // namespace engine
