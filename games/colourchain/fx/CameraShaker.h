// Short shakes of the camera for the boosters: a vertical bob when one is thrown, a side-to-side shake when it lands.
// Every shake ends where it started; the board's camera fit moves that point with `SetBasePos`.
#pragma once

#include "engine/scene/Component.h"

namespace ZMR {

class CameraShaker : public Component {
public:
    // The shaker made last, while it lives.
    static CameraShaker* Ins();

    void ShakeVertical(float strength, float duration);
    void ShakeHorizontal(float strength, float duration);
    // A random shake on all three axes that fades out.
    void Shake(float duration, float strength);
    void SetBasePos(Vec3 position);
    Vec3 BasePos() const { return basePos; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Vec3 basePos{};
};

} // namespace ZMR
