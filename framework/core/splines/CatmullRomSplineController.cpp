/*
 * Moves its node along a spline by chasing one sampled position at a time. PickNextTarget chooses
 * the position, Move eases towards it in the update that updateType names, and arrival picks the
 * next. The walk rests while there is no target.
 */
#include "framework/core/splines/CatmullRomSplineController.h"

#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/maths/Geometry.h"

namespace zelto {

REGISTER_CLASS(CatmullRomSplineController);

void CatmullRomSplineController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("speed", speed);
    f.Optional("smoothTime", smoothTime);
    f.Optional("catmullRomSpline", catmullRomSpline);
    f.Optional("updateType", updateType);
}

void CatmullRomSplineController::SetCatmullRomSpline(Ref<CatmullRomSpline> spline) {
    catmullRomSpline = std::move(spline);
    PickNextTarget();
}

void CatmullRomSplineController::OnCreate() {
    PickNextTarget();
}

void CatmullRomSplineController::OnUpdate() {
    if (updateType == UpdateType::Normal) Move(Time::Delta());
}

void CatmullRomSplineController::OnLateUpdate() {
    if (updateType == UpdateType::Late) Move(Time::Delta());
}

void CatmullRomSplineController::OnFixedUpdate() {
    if (updateType == UpdateType::Fixed) Move(Time::FixedDelta);
}

void CatmullRomSplineController::Move(float seconds) {
    constexpr float ArrivalDistance = 0.002f;
    if (!target) return;
    // The velocity is carried from call to call and from target to target, so the node doesn't
    // halt at each sample.
    const Vec3 position = SmoothDamp(GetNode().Position(), *target, velocity, smoothTime, speed, seconds);
    GetNode().SetPosition(position);
    if (glm::distance(position, *target) < ArrivalDistance) PickNextTarget();
}

void CatmullRomSplineController::PickNextTarget() {
    // Cleared first, so that without a spline the old target isn't chased.
    target.reset();
    if (!catmullRomSpline) return;
    const int maxStep = catmullRomSpline->MaxStep();
    // With 5 steps, t runs 0, 0.2 and so on to 1, and the sixth pick starts the next segment at 0.
    if (++step > maxStep) {
        step = 0;
        idx = catmullRomSpline->GetNextIdx(idx);
    }
    target = catmullRomSpline->GetPosition(idx, static_cast<float>(step) / static_cast<float>(maxStep));
}

} // namespace zelto
