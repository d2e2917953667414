#include "app/shell/widgets/ClickEffectSpawner.h"

#include "app/shell/modes/GameEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(ClickEffectSpawner);

void ClickEffectSpawner::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("effect", effect);
    f.Optional("mainCam", mainCam);
}

void ClickEffectSpawner::OnUpdate() {
    // The left button is finger 0 here, so a press that is both counts once.
    if (Input::PointerDown()) return Tap(Input::PointerPosition());
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) Tap(Input::GetTouch(0).position);
}

void ClickEffectSpawner::Tap(Vec2 screen) {
    SpawnAt(screen);
    tevrinquass::GameEvents::onClickScreen();
}

void ClickEffectSpawner::SpawnAt(Vec2 screenPos) {
    if (!effect) return;
    Node& node = effect->GetNode();
    // An effect on a canvas of its own shows over the screens and their popups, where one in the world would stand
    // behind an opaque screen.
    const bool onCanvas = Canvas::RootOf(node) != nullptr;
    const Ref<Camera> camera = mainCam ? mainCam : Camera::Main();
    if (!onCanvas && !camera) return;
    node.SetPosition(onCanvas ? Canvas::ScreenToWorld(node, screenPos) : camera->ScreenToWorld({screenPos, 0}));
    effect->Play();
}
