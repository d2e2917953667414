// A developer's overlay: the frame time, the frame rate, and the screen's resolution and density.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace zelto {

class FPSDisplay : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> readings;
    // Smoothed, in seconds.
    float deltaTime = 0;
    // The lines of text that the box is sized for.
    int line = 2;
};

} // namespace zelto
