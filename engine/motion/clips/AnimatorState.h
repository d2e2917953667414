// The states of an animator, and the transitions between them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/clips/Clip.h"

inline namespace engine {

// A clip authored in place, or named by its "NAME.clip.yaml" file with `clip`.
class ClipSlot {
public:
    void Describe(Fields& f);
    void OnAfterLoad();

    // Bound on first use, so that a copy of the node binds to its own children.
    Clip& ClipOn(Node& root);
    bool Loops() const { return source.loop; }
    bool LacksItsFile() const;

private:
    std::string file;
    ClipSource source;
    std::optional<Clip> clip;
};

class AnimatorState : public ClipSlot {
public:
    void Describe(Fields& f);

    // The state that follows when the clip ends.
    std::string next;
    float speed = 1;
    // A parameter that multiplies the speed.
    std::string speedBy;
    // A parameter that holds the seconds the clip waits on its first pose when the state is entered; read after
    // `onEnter`, so that the hook can set it.
    std::string delayBy;
    Signal<> onEnter;
};

struct AnimatorTransition {
    void Describe(Fields& f);

    // Empty for any state.
    std::string from;
    std::string to;
    // A trigger, which it uses up, or a flag that must be on.
    std::string when;
    // With `when` naming a whole number: the value that it must have.
    std::optional<int> equals;
    // A flag that must be off.
    std::string unless;
    // Waits until the clip has played through once.
    bool afterEnd = false;
};

} // namespace engine
