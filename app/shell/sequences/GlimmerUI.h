// A strip of shine that sweeps across its widget again and again.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
} // namespace engine

class GlimmerUI : public Component {
public:
    // Hides the strip and starts the wait for the next sweep afresh, so there is only ever one cycle.
    void SetupGlimmer();
    // Sweeps from the start now, so that strips restarted together shine together.
    void Restart();

    void Describe(Fields& f) override;

private:
    void OnEnable() override { SetupGlimmer(); }
    void OnDisable() override { cycle.Kill(); }

    void Sweep();

    Ref<Image> glimmer;
    // The seconds between two sweeps.
    float frequency = 1.5f;

    Tween cycle;
};
