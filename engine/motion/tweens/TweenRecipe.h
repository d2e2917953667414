// One tween as a template describes it.
#pragma once

#include <string>

#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"

inline namespace engine {

class Fields;

struct TweenRecipe {
    // Positions are anchored, and rotations local.
    enum class Kind {
        Scale,
        Move,
        Rotate,
        Size,
        Fade,
        Tint,
        PunchScale,
        PunchPosition,
        PunchRotation,
        ShakeScale,
        ShakePosition,
        ShakeRotation,
    };

    void Describe(Fields& f);
    // On `fallback` unless the recipe names a target. A start value is applied at once.
    Tween Start(Node& fallback) const;

    std::string id;
    Kind kind = Kind::Scale;
    Ref<Node> target;
    // Their form depends on the kind. Of a punch or a shake, `to` is the strength.
    Value from;
    Value to;
    float duration = 1;
    float delay = 0;
    Curve ease;
    int loops = 1;
    LoopKind loop = LoopKind::Restart;
    bool relative = false;
    bool unscaled = false;
    int vibrato = Punch().vibrato;
    float elasticity = Punch().elasticity;
    float randomness = Shake().randomness;

private:
    Tween StartOn(Node& node, const Value& end, float seconds) const;
};

} // namespace engine
