// Plays authored tweens one after another.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"

// Enabling plays the sequence from its first tween unless manual is set; disabling kills it, so a
// later enabling builds a new one.
class TweenAnimationSequence : public Component {
public:
    virtual void DoPlay();

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override { animationSequence.Kill(); }

private:
    std::vector<Ref<TweenAnimation>> tweenAnimations;
    bool manual = false;
    float interval = 0.1f;

    Tween animationSequence;
};
