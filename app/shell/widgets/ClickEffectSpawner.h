// Plays a small effect where the screen is pressed, and tells the modes of every press (GameEvents::onClickScreen).
// The effect stands in the world, seen through `mainCam`, or on a canvas, over whatever that canvas is drawn over.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Camera;
class Particles;
} // namespace engine

class ClickEffectSpawner : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
    void Tap(Vec2 screen);

    Ref<Particles> effect;
    // The main camera when empty.
    Ref<Camera> mainCam;
};
