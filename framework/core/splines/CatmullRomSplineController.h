// Drifts its node along a CatmullRomSpline, step by step, with damped motion.
#pragma once

#include "framework/core/splines/CatmullRomSpline.h"

namespace zelto {

// Carries its progress from one callback to the next in private state: an index, a step, an
// optional target and a velocity that starts at zero. The target starts out empty, so code that
// reads it has to check first.
class CatmullRomSplineController : public Component {
public:
    enum class UpdateType { Normal, Late, Fixed, Manual };

    void SetCatmullRomSpline(Ref<CatmullRomSpline> spline);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

    void Move(float seconds);
    void PickNextTarget();

    float speed = 10;
    float smoothTime = 1;
    Ref<CatmullRomSpline> catmullRomSpline;
    UpdateType updateType = UpdateType::Normal;

    int idx = 0;
    int step = 0;
    std::optional<Vec3> target;
    Vec3 velocity{0};
};

} // namespace zelto
