// Pops nodes in, one after another.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// One sequence drives all the nodes, so killing it on disabling stops the whole run.
class UIAppearSequenceAnimation : public Component {
public:
    virtual void ResetUI();
    virtual void DoPlay();

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override { animationSequence.Kill(); }

private:
    std::vector<Ref<Node>> nodes;
    // Stops only the playing on enabling; the nodes are still scaled to 0 then.
    bool manual = false;
    float delayOnStart = 0;
    float interval = 0.1f;
    float appearDuration = 0.3f;
    bool punch = false;
    float punchDuration = 0.3f;
    Vec3 punchScale{0};
    int punchCount = 3;
    Ease punchEase = Ease::OutQuad;

    Tween animationSequence;
};
