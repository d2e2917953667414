// Replays a set of authored tweens together, once or for ever with a pause between the passes.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "framework/core/maths/Range.h"

class CustomTweenAnimations : public Component {
public:
    void DoPlay();
    void DoPause() { animationSequence.Pause(); }
    void DoKill() { animationSequence.Kill(); }

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { killOnDisable ? DoKill() : DoPause(); }

    void PlayAll();

    std::vector<Ref<TweenAnimation>> tweenAnimations;
    bool manual = false;
    float delayOnStart = 0;
    bool delayOnce = false;
    bool killOnDisable = false;
    bool loop = false;
    // Drawn once for each sequence.
    zelto::Range loopIntervalRange;

    Tween animationSequence;
    bool delayOnStartAvailable = true;
};
