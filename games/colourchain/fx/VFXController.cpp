#include "games/colourchain/fx/VFXController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/fx/FxRules.h"
#include "games/colourchain/fx/ObjectPool.h"

namespace ZMR {

REGISTER_CLASS(SpawnedObjectSetup);

void SpawnedObjectSetup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("image", image);
}

void SpawnedObjectSetup::Setup(const Sprite& sprite, Color particleColor) {
    const Ref<Image> target = image ? image : GetNode().Get<Image>();
    if (target) {
        target->SetSprite(sprite);
        target->SetColor(particleColor);
    }
}

namespace {

struct Taken {
    PooledObject* pool = nullptr;
    Ref<Node> copy;
};

Taken Take(ObjectPool* pool, const std::string& name) {
    PooledObject* kind = pool ? pool->GetVFXPool(name) : nullptr;
    if (!kind) return {};
    return {kind, kind->GetObject(true)};
}

// The node and every node below it, inactive ones too.
template <class F>
void EachNode(Node& node, const F& visit) {
    visit(node);
    for (Node* child : node.Children()) EachNode(*child, visit);
}

bool PlayParticles(const Ref<Node>& copy) {
    const std::vector<Ref<Particles>> systems = copy->GetAllInChildren<Particles>(Search::IncludeInactive);
    for (const Ref<Particles>& system : systems) system->Play();
    return !systems.empty();
}

void Place(const Ref<Node>& copy, Vec3 position, float scale, Vec3 rotation) {
    copy->SetLocalScale(scale);
    copy->SetPosition(position);
    copy->SetLocalEulerAngles(rotation);
}

// Plays the copy's particles; a copy drawn as a picture grows and fades instead, in its own colour.
void PlayAll(const Ref<Node>& copy, float scale) {
    if (PlayParticles(copy)) return;
    if (const Ref<Image> image = copy->Get<Image>()) {
        const Color tint = image->GetColor().WithAlpha(1);
        image->SetColor(tint);
        Tween::Float(copy, 1, 0, 0.35f, [image, tint](float a) {
            if (image) image->SetColor(tint.WithAlpha(a));
        });
    }
    Tween::Scale(copy, scale * 3.2f, 0.35f).Ease(Ease::OutQuad);
}

void ReturnAfter(const Taken& taken, float seconds) {
    PooledObject* kind = taken.pool;
    const Ref<Node> copy = taken.copy;
    Tween::Delay(copy, seconds, [kind, copy] { kind->ReturnObject(copy); });
}

} // namespace

Vec2 BoosterDropControl(Vec2 start, Vec2 end, float curveHeight) {
    const float curve = std::min(curveHeight, 0.35f * glm::distance(start, end));
    return (start + end) / 2.0f + Vec2(0, curve);
}

Vec2 QuadraticBezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    const float u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

void VFXController::PlayWorldVFX(ObjectPool* pool, const std::string& name, Vec3 position, float scale, Vec3 rotation) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return;
    Place(taken.copy, position, scale, rotation);
    PlayAll(taken.copy, scale);
    ReturnAfter(taken, 1.5f);
}

void VFXController::PlayWorldVFX_CustomChildrenColors(ObjectPool* pool, const std::string& name, Vec3 position,
                                                      float scale, Vec3 rotation, Color targetColor) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return;
    Place(taken.copy, position, scale, rotation);
    EachNode(*taken.copy, [&](Node& node) {
        if (node.Name() != "star" && node.Name() != "shockwave" && node.Name() != "glow") return;
        for (const Ref<Particles>& system : node.GetAll<Particles>()) system->settings.colors = {targetColor};
        if (const Ref<Image> image = node.Get<Image>()) image->SetColor(targetColor.WithAlpha(image->GetColor().a));
    });
    if (!PlayParticles(taken.copy)) {
        // Drawn as pictures: the star pops, the ring spreads, the glow swells, then all fade.
        const Ref<Node> copy = taken.copy;
        copy->SetLocalScale(scale * 0.4f);
        Tween::Scale(copy, scale * 1.2f, 0.3f).Ease(Ease::OutBack);
        if (const Ref<Node> ring = copy->FindChild("shockwave")) {
            ring->SetLocalScale(0.5f);
            Tween::Scale(ring, 2.4f, 0.45f).Ease(Ease::OutQuad);
        }
        Tween::Scale(copy, 0.0f, 0.25f).Delay(0.5f).Ease(Ease::InQuad);
    }
    ReturnAfter(taken, 3);
}

Ref<Node> VFXController::PlayCanvasVFX(ObjectPool* pool, const std::string& name, const Ref<Node>& startUI,
                                       const Ref<Node>& endUI, std::vector<Vec2>& occupiedTargets, float scale,
                                       Vec3 rotation, float sideSign, float dropDuration, float jumpDuration,
                                       float centerScaleMultiplier, float arcHeight, std::function<void()> onComplete) {
    PooledObject* kind = pool ? pool->GetVFXPool(name) : nullptr;
    if (!kind || !startUI || !endUI) return nullptr;
    const Ref<Node> copy = kind->GetObject(true);
    if (!copy) return nullptr;
    const Ref<Node> stage(copy->Parent());
    copy->SetAsLastSibling();
    const Rect area = stage->LocalRect();
    const Vec2 landing = GetRandomNonOverlappingPoint({area.min.x, area.min.y, area.Width(), area.Height()},
                                                      occupiedTargets, 200, 220, 30, Random::Effects());
    const Vec2 start(stage->WorldToLocal(startUI->LocalToWorld(Vec3(startUI->LocalRect().Centre(), 0))));
    const Vec2 end(stage->WorldToLocal(endUI->LocalToWorld(Vec3(endUI->LocalRect().Centre(), 0))));
    const Vec2 spawn = start + Vec2(sideSign * 20, 0);
    copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy->SetPivot(Vec2(0.5f));
    copy->SetLocalEulerAngles(rotation);
    copy->SetLocalScale(0.0f);
    copy->SetLocalPosition(Vec3(start, 0));
    startUI->SetLocalScale(0.0f);
    startUI->SetActive(false);
    const Vec2 control = (landing + end) / 2.0f + Vec2(0, 180);
    const Ref<Node> from = startUI;
    Tween::Sequence(copy)
        .Then(Tween::Scale(copy, scale * centerScaleMultiplier, dropDuration).Ease(Ease::OutBack))
        .With(Tween::Float(copy, 0, 1, dropDuration,
                           [copy, spawn, landing, arcHeight](float t) {
                               const Vec2 at = spawn + std::clamp(t, 0.0f, 1.0f) * (landing - spawn) +
                                               Vec2(0, arcHeight * 10 * t * (1 - t));
                               copy->SetLocalPosition(Vec3(at, 0));
                           })
                  .Ease(Ease::InQuart))
        .ThenWait(0.1f)
        .Then(Tween::Float(copy, 0, 1, jumpDuration,
                           [copy, landing, control, end](float t) {
                               copy->SetLocalPosition(Vec3(QuadraticBezier(landing, control, end, t), 0));
                           })
                  .Ease(Ease::InCubic))
        .With(Tween::Scale(copy, scale, jumpDuration).Ease(Ease::InQuad))
        .OnComplete(copy, [copy, kind, from, onComplete] {
            if (from) {
                from->SetActive(true);
                Tween::Scale(from, 1.0f, 0.5f).Ease(Ease::OutBack);
            }
            if (onComplete) onComplete();
            kind->ReturnObject(copy);
        });
    return copy;
}

void VFXController::SpawnBoosterDrop_UIToTarget(ObjectPool* pool, const std::string& name,
                                                const Ref<Node>& uiButtonRect, const Ref<Node>& worldTarget,
                                                const Sprite& sprite, Color color, float popScale, float popDuration,
                                                float travelDuration, float curveHeight, float rotateDegrees,
                                                float rotateDuration, std::function<void()> onArrived) {
    PooledObject* kind = pool ? pool->GetVFXPool(name) : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!kind || !uiButtonRect || !worldTarget) return;
    const Ref<Node> copy = kind->GetObject(true);
    if (!copy) return;
    copy->SetAsLastSibling();
    const Ref<Node> stage(copy->Parent());
    if (!stage || !camera) {
        kind->ReturnObject(copy);
        return;
    }
    if (const Ref<SpawnedObjectSetup> setup = copy->Get<SpawnedObjectSetup>()) setup->Setup(sprite, color);
    copy->SetLocalEulerAngles(Vec3(0));
    copy->SetLocalScale(0.0f);
    const Vec2 start = Vec2(stage->WorldToLocal(uiButtonRect->Position())) + Vec2(30, -200);
    const Vec2 end(
        stage->WorldToLocal(Canvas::ScreenToWorld(*stage, Vec2(camera->WorldToScreen(worldTarget->Position())))));
    copy->SetLocalPosition(Vec3(start, 0));
    const Vec2 control = BoosterDropControl(start, end, curveHeight);
    Tween motion = Tween::Sequence(copy)
                       .Then(Tween::Scale(copy, popScale, popDuration).Ease(Ease::OutQuad))
                       .Then(Tween::Float(copy, 0, 1, travelDuration, [copy, start, control, end, popScale](float t) {
                                 copy->SetLocalPosition(Vec3(QuadraticBezier(start, control, end, t), 0));
                                 const float swell = std::clamp(std::sin(3.14159265f * t), 0.0f, 1.0f);
                                 copy->SetLocalScale(popScale + swell * (1.35f * popScale - popScale));
                             }).Ease(Ease::OutQuad));
    if (rotateDegrees != 0) {
        const float sign = Random::Effects().Unit() > 0.5f ? 1.0f : -1.0f;
        motion = motion.Insert(popDuration,
                               Tween::LocalRotate(copy, Vec3(0, 0, sign * rotateDegrees),
                                                  rotateDuration > 0 ? rotateDuration : travelDuration, Turn::Beyond360)
                                   .Ease(Ease::Linear));
    }
    // The landing: the copy and the piece punch, then the booster goes off.
    const Ref<Node> target = worldTarget;
    Punch punch;
    punch.vibrato = 6;
    punch.elasticity = 0.6f;
    motion
        .ThenCall(copy,
                  [target, punch] {
                      if (!target) return;
                      Tween::Kill(target);
                      Tween::PunchScale(target, Vec3(0.08f), 0.18f, punch);
                  })
        .Then(Tween::PunchScale(copy, Vec3(0.22f), 0.18f, punch))
        .OnComplete(copy, [copy, kind, onArrived] {
            if (onArrived) onArrived();
            kind->ReturnObject(copy);
        });
}

} // namespace ZMR
