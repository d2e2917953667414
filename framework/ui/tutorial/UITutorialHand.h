// The pointing hand, which taps or drags. A mode whose hand switches its gestures otherwise overrides the gestures.
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
} // namespace engine

namespace zelto {

class UITutorialHand : public Component {
public:
    void Show(const Node& target);
    void Show(Vec2 anchoredPosition);
    virtual void Play();
    // Between two anchored positions, again and again.
    virtual void PlayDrag(Vec2 from, Vec2 to, float duration);
    // The drag clip calls this as the finger presses.
    virtual void OnDragStart();
    virtual void Hide();

    void Describe(Fields& f) override;

protected:
    void Activate(const std::string& gesture);

    Ref<Animator> animator;
    Vec2 positionOffset{0};
    Vec2 anchorOffset{0};
    std::string touchBoolKey = "Touch";
    std::string dragBoolKey = "Drag";
    std::string dragEndTriggerKey = "DragEnd";

    Vec2 dragFrom{0};
    Vec2 dragTo{0};
    float dragDuration = 0;
    Tween doMoveTween;
};

} // namespace zelto
