// The celebration of a won level: every confetti burst at once, then fireworks one after another at random points of
// an area, until it is hidden.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Component.h"

namespace CoreKavo {

class EndGameHandler : public Component {
public:
    void Describe(Fields& f) override;

    void Show();
    void Hide();

    Ref<Node> parentConfettis;
    Ref<Node> parentFireworks;
    // Its world bounds are where the fireworks go off.
    Ref<BoxCollider> boxCollider;
    std::vector<Ref<Particles>> confettiEffects;
    std::vector<Ref<Particles>> fireworkEffects;
    float timeEffectFireworkInterval = 3;

private:
    void OnCreate() override;
    void FireworkLoop();

    Tween fireworkCoroutine;
};

} // namespace CoreKavo
