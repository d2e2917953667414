/*
 * Fits cameras and canvases to the screen and runs the level-start zoom. An adapter measures the
 * aspect of a camera found by name, picks the nearest entry of its own list, and applies that to
 * the Camera or Canvas on its own node. The zoom works from the mode's base size instead of the
 * lists, and FindCamera keeps looking until its canvas has a camera.
 */
#include "games/tilematch/shell/ScreenFit.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"

namespace tilematch::screenfit {

void CameraBaseData::Describe(Fields& f) {
    f.Optional("cameraWH", cameraWH);
}

std::string CameraBaseData::Name() const {
    return fmt::format("{} : {}", cameraWH.x, cameraWH.y);
}

float CameraBaseData::Aspect() const {
    // A zero width gives the square shape's 1; the default 9 by 16 gives 0.5625.
    if (std::abs(cameraWH.x) <= std::numeric_limits<float>::denorm_min()) return 1;
    return cameraWH.x / cameraWH.y;
}

void CameraRatioData::Describe(Fields& f) {
    CameraBaseData::Describe(f);
    f.Optional("orthographicSize", orthographicSize);
    f.Optional("position", position);
}

void CanvasRatioData::Describe(Fields& f) {
    CameraBaseData::Describe(f);
    f.Optional("whRatio", whRatio);
}

// The result points into `list`, so it holds only while that list is neither changed nor
// destroyed.
template <class Data>
const Data* FindMatchRatioData(const std::vector<Data>& list, float ratio) {
    float best = std::numeric_limits<float>::max();
    const Data* result = nullptr;
    for (const Data& entry : list) {
        const float distance = std::abs(entry.Aspect() - ratio);
        if (distance <= best) {
            best = distance;
            result = &entry;
        }
    }
    return result;
}

// The template's body is visible only in this file, so each further data type needs its own
// instantiation here.
template const CameraRatioData* FindMatchRatioData(const std::vector<CameraRatioData>&, float);
template const CanvasRatioData* FindMatchRatioData(const std::vector<CanvasRatioData>&, float);

float ZoomSize(float from, float to, float t, float duration) {
    // Keeps a zero duration out of the division below: the zoom is then already at its end.
    if (duration <= 0) return to;
    // The share is clamped to 0..1, so a late frame can't overshoot. From 13 to 11, 0.25 s into 1
    // s gives 12.5.
    return from + std::min(std::max(t / duration, 0.0f), 1.0f) * (to - from);
}

namespace {
// The first camera with the name wins; without a match the reference is empty.
Ref<Camera> CameraNamed(const std::string& name) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && camera->GetNode().Name() == name) return camera;
    }
    return {};
}
} // namespace

void ScreenRatioAdapter::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("cameraName", cameraName);
}

// The aspect is read once, here. If the named camera doesn't exist yet, no entry is applied, and a
// later change of the screen's shape isn't followed.
void ScreenRatioAdapter::OnStart() {
    const Ref<Camera> camera = CameraNamed(cameraName);
    if (!camera) return;
    const float aspect = camera->Aspect();
    Log::Info("ratio : {}", aspect);
    OnRatioChanged(aspect);
}

void CameraRatioAdapter::Describe(Fields& f) {
    ScreenRatioAdapter::Describe(f);
    f.Optional("ratioList", ratioList);
}

void CameraRatioAdapter::OnRatioChanged(float ratio) {
    const CameraRatioData* near = FindMatchRatioData(ratioList, ratio);
    // This is the camera being adjusted, which need not be the one named by cameraName that was
    // measured.
    const Ref<Camera> camera = Get<Camera>();
    if (!near || !camera) return;
    NearRatio = fmt::format("{}: {}", near->cameraWH.x, near->cameraWH.y);
    Log::Info("Near ratio: {}", NearRatio);
    GetNode().SetPosition(near->position);
    camera->orthographicSize = near->orthographicSize;
}

void CanvasRatioAdapter::Describe(Fields& f) {
    ScreenRatioAdapter::Describe(f);
    f.Optional("ratioList", ratioList);
}

void CanvasRatioAdapter::OnRatioChanged(float ratio) {
    const CanvasRatioData* near = FindMatchRatioData(ratioList, ratio);
    if (const Ref<Canvas> canvas = Get<Canvas>(); near && canvas) canvas->SetMatch(near->whRatio);
}

void DetectResolutionBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("startOffset", startOffset);
    f.Optional("timeAnimation", timeAnimation);
}

void DetectResolutionBase::OnCreate() {
    camera = Get<Camera>();
    cameraAngle = baseSize;
    if (camera) camera->orthographicSize = cameraAngle;
}

Routine DetectResolutionBase::Zoom() {
    Log::Info("Start Animation Camera");
    if (!camera) co_return;
    // Taken only once, because a later zoom may start while another still holds the view widened.
    if (!camera->orthographic && restFieldOfView <= 0) restFieldOfView = camera->fieldOfView;
    const float from = cameraAngle + startOffset;
    SetSize(from);
    // With a timeAnimation of 0 the loop is skipped and the camera goes straight to its resting
    // size.
    for (float t = 0; t < timeAnimation; t += Time::Delta()) {
        SetSize(ZoomSize(from, cameraAngle, t, timeAnimation));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the full time, so the exact resting size is set
    // here.
    SetSize(cameraAngle);
}

void DetectResolutionBase::SetSize(float size) {
    camera->orthographicSize = size;
    if (camera->orthographic || cameraAngle <= 0) return;
    // The visible extent grows with the tangent of half the angle, not with the angle. A 60 degree
    // view at twice the resting size becomes about 98 degrees; at the resting size it is 60 again.
    const float half = std::atan(std::tan(restFieldOfView / 2 * DegreesToRadians) * size / cameraAngle);
    camera->fieldOfView = 2 * half * RadiansToDegrees;
}

void FindCamera::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("cameraName", cameraName);
}

void FindCamera::OnUpdate() {
    if (!canvas) canvas = Get<Canvas>();
    // The search by name runs each frame only while the canvas has no camera, and resumes if it
    // loses it.
    if (canvas && !canvas->WorldCamera()) {
        if (const Ref<Camera> camera = CameraNamed(cameraName)) canvas->SetWorldCamera(camera);
    }
}

} // namespace tilematch::screenfit

namespace Match3 {

// Each mode registers its own subclasses, so both sets can share class names; the DetectResolution
// pair differs in base size, 11.5 here and 11 below.
REGISTER_CLASS(CameraRatioAdapter);
REGISTER_CLASS(CanvasRatioAdapter);
REGISTER_CLASS(FindCamera);
REGISTER_CLASS(DetectResolution);

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(CameraRatioAdapter);
REGISTER_CLASS(CanvasRatioAdapter);
REGISTER_CLASS(FindCamera);
REGISTER_CLASS(DetectResolution);
} // namespace Ziriz2
