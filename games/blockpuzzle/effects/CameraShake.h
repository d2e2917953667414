// Shakes the gameplay camera, and with it every canvas that renders through it, when the game asks for a shake.
#pragma once

#include "app/shell/modes/GameEventTypes.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Camera;
}

namespace tevrinquass {

class CameraShake : public Component {
public:
    void Describe(Fields& f) override;

    void ShakeCam(ShakeParam shakeParam);
    // Whether the camera stands where it rests, and with it every canvas drawn through it.
    bool IsAtRest() const { return GetNode().LocalPosition() == originalPosition; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Shake(ShakeParam shakeParam);

    float duration = 0.2f;
    // Severity is counted in canvas units; the camera moves in world units.
    float unitScale = 0.01f;
    Vec3 originalPosition{};
};

} // namespace tevrinquass

namespace tevrinquass {

// Puts the scene's canvases in front of the gameplay camera when it is enabled, so that what moves the camera (a
// shake) moves the whole screen with the board.
class CameraProvider : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<Camera> camera;
};

} // namespace tevrinquass
