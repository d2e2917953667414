// Scrolls a name through its frame when it is too wide to fit.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

class NameMover : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { StartRoutine(this, Scroll()); }
    void OnDisable() override;

    Routine Scroll();
    Tween SlideTo(float x);
    bool Fits(float textWidth) const;

    Ref<Label> nameText;
    // Its own node unless given.
    Ref<Node> parentRect;
    float moveDuration = 0.5f;
    float waitAtCenter = 1;
    float waitBeforeLoop = 0.5f;

    Tween slide;
};
