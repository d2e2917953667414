// A show or hide animation, made of move, rotate, scale and fade parts. Each part gives the pose when away, which a
// show comes from and a hide goes to: `{duration: 0.3, move: left, fade: 0, scale: {away: 0.6, ease: OutBack}}`.
#pragma once

#include <optional>

#include "engine/content/Codec.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

inline namespace engine {

class Fields;

struct TransitionPart {
    void Describe(Fields& f);

    Value away;
    // These two default to the transition's.
    std::optional<float> duration;
    std::optional<Ease> ease;
    float delay = 0;
};

class Transition {
public:
    enum class Direction { In, Out };

    static Transition Fade(float seconds);
    static Transition Pop(float seconds, float awayScale, Ease ease);
    static Transition Slide(float seconds, std::string_view side, Ease ease);

    void Describe(Fields& f);
    // Reports an away pose of the wrong form.
    void Validate() const;

    // Adds the parts to a sequence. Going in, the node takes its away pose at once.
    void AddTo(const Tween& sequence, Node& node, const Placement& rest, Direction direction) const;
    // Undoes what the parts change, and nothing else.
    void Restore(Node& node, const Placement& rest) const;

    using Part = TransitionPart;

    // Code may change these between shows, as a popup that is made to fade only does.
    float duration = 0.25f;
    Ease ease = DefaultEase;
    // An offset, or the side of the parent to leave by: left, right, top or bottom.
    std::optional<Part> move;
    std::optional<Part> rotate;
    // A share of the scale at rest.
    std::optional<Part> scale;
    std::optional<Part> fade;
};

// A bare value is short for `{away: value}`.
template <>
struct Codec<TransitionPart> {
    static void Read(TransitionPart& field, const Value& value, Reader& reader);
};

// What content gives replaces the default whole; `none` is no animation.
template <>
struct Codec<Transition> {
    static void Read(Transition& field, const Value& value, Reader& reader);
};

} // namespace engine
