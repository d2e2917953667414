// Plays a small effect where the screen is pressed, and tells the modes of every press (GameEvents::onClickScreen).
// The effect stands in the world, seen through `mainCam`, or on a canvas, over whatever that canvas is drawn over; a
// mode that shows its presses otherwise, as a pool of bursts, puts its own `SpawnAt` in place of the one effect.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Camera;
class Particles;
} // namespace engine

class ClickEffectSpawner : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnUpdate() override;
    // Shows the press at this point of the screen.
    virtual void SpawnAt(Vec2 screenPos);

private:
    void Tap(Vec2 screen);

    Ref<Particles> effect;
    // The main camera when empty.
    Ref<Camera> mainCam;
};
