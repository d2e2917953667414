#include "games/blockpuzzle/effects/CameraShake.h"

#include <algorithm>

#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(CameraShake);
REGISTER_CLASS(CameraProvider);

void CameraShake::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("unitScale", unitScale);
}

void CameraShake::OnCreate() {
    originalPosition = GetNode().LocalPosition();
    if (const auto* config = TevrinQuassConfig::Ins()) duration = config->GameplayConfig->Duration;
}

void CameraShake::OnEnable() {
    GameEvents::shakeCam.Add(this, &CameraShake::ShakeCam);
}

void CameraShake::OnDisable() {
    GameEvents::shakeCam.Remove(this);
}

void CameraShake::ShakeCam(ShakeParam shakeParam) {
    StartRoutine(this, Shake(shakeParam));
}

Routine CameraShake::Shake(ShakeParam shakeParam) {
    const float s = std::min(shakeParam.severity, 30.0f);
    Log::Info("Shake with {}", s);
    GetNode().SetLocalPosition(originalPosition);
    // The shake sparkles from the effects' stream, so that it changes no game.
    RandomStream& random = Random::Effects();
    for (float t = duration; t > 0; t -= Time::Delta()) {
        const float x = shakeParam.horizontal ? random.Range(-1.0f, 1.0f) * s : 0;
        const float y = shakeParam.vertical ? random.Range(-1.0f, 1.0f) * s : 0;
        GetNode().SetLocalPosition(originalPosition + Vec3(x, y, 0) * unitScale);
        co_await NextFrame();
    }
    // The rest recorded at creation, never where the camera happens to be.
    GetNode().SetLocalPosition(originalPosition);
}

void CameraProvider::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("camera", camera);
}

void CameraProvider::OnEnable() {
    // The scene's root canvases only: a nested one draws with its root, and the app's own stay as they are. The
    // popups draw over every camera, so a canvas that must stand over them (the popup layer and above) stays drawn
    // the same way.
    for (const Ref<Canvas>& canvas : World::FindAll<Canvas>()) {
        if (!canvas->IsRoot() || canvas->GetNode().IsKeptAcrossScenes()) continue;
        if (canvas->sorting.layer >= SortingLayer::Popup) continue;
        canvas->SetWorldCamera(camera);
    }
}

} // namespace tevrinquass
