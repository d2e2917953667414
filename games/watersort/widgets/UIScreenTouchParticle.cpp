/*
 * Plays a pooled particle effect at a pressed point of the screen. SpawnAt takes a resting copy,
 * switches it on, places and plays it, and a delayed call switches it off again. That switch is
 * the pool's only bookkeeping: an inactive copy is a free one.
 */
#include "games/watersort/widgets/UIScreenTouchParticle.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace CoreKavo {

REGISTER_CLASS(UIScreenTouchParticle);

namespace {

// How far in front of the camera a burst stands.
constexpr float Depth = 10;

} // namespace

void UIScreenTouchParticle::Describe(Fields& f) {
    ClickEffectSpawner::Describe(f);
    f.Optional("cameraName", cameraName);
    f.Optional("clickEffectPrefab", clickEffectPrefab);
    f.Optional("duration", duration);
}

void UIScreenTouchParticle::OnStart() {
    // The prefab is only a source for copies and must not show itself.
    if (clickEffectPrefab) clickEffectPrefab->GetNode().SetActive(false);
}

Ref<Camera> UIScreenTouchParticle::UICamera() {
    if (uiCamera) return uiCamera;
    for (const Ref<Camera>& camera : World::FindAll<Camera>()) {
        if (camera->GetNode().Name() == cameraName) return uiCamera = camera;
    }
    return nullptr;
}

void UIScreenTouchParticle::SpawnAt(Vec2 screenPos) {
    const Ref<Camera> camera = UICamera();
    const Ref<Particles> effect = GetFromPool();
    // A copy made while no camera is found is still inactive, so the next press takes it up.
    if (!camera || !effect) return;
    effect->GetNode().SetActive(true);
    effect->GetNode().SetPosition(camera->ScreenToWorld({screenPos, Depth}));
    effect->Play();
    ReturnToPool(effect, duration);
}

void UIScreenTouchParticle::ReturnToPool(const Ref<Particles>& effect, float delay) {
    // The copy never leaves the vector; going inactive is what frees it. The reference is tested
    // again because the effect may be gone by the time the delay ends.
    Tween::Delay(this, delay, [effect] {
        if (effect) effect->GetNode().SetActive(false);
    }).Scaled();
}

Ref<Particles> UIScreenTouchParticle::GetFromPool() {
    for (const Ref<Particles>& effect : pool) {
        // With a duration of 0.5, three presses within half a second need three copies, and a
        // press after the first has ended reuses that one.
        if (effect && !effect->GetNode().IsActiveSelf()) return effect;
    }
    if (!clickEffectPrefab) return nullptr;
    const Ref<Particles> copy = Clone(clickEffectPrefab, &GetNode(), Activation::Inactive);
    pool.push_back(copy);
    return copy;
}

} // namespace CoreKavo
