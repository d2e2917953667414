/*
 * Plays pooled effects in the world and on the canvas. A call looks up a named pool, takes an
 * active copy, places it, runs tweens on it and gives it back at the end; a missing pool or name
 * makes the call do nothing or skip the return. Canvas effects work in the local space of the
 * copy's parent, so world points are first projected through the main camera. The callbacks hold
 * nodes by reference and the pool by plain pointer, so the pool must outlive the motions it feeds.
 */
#include "games/colourchain/fx/VFXController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "games/colourchain/fx/FxRules.h"
#include "games/colourchain/fx/ObjectPool.h"
#include "games/colourchain/sound/SoundManager.h"

namespace ZMR {

REGISTER_CLASS(SpawnedObjectSetup);

void SpawnedObjectSetup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("image", image);
}

void SpawnedObjectSetup::Setup(const Sprite& sprite, Color particleColor) {
    // The assigned picture wins; otherwise the one on this node is used, and with neither the call
    // changes nothing.
    const Ref<Image> target = image ? image : GetNode().Get<Image>();
    if (target) {
        target->SetSprite(sprite);
        target->SetColor(particleColor);
    }
}

namespace {

// A copy together with the pool it must go back to. Both are empty when the take failed, so
// callers test the copy alone.
struct Taken {
    PooledObject* pool = nullptr;
    Ref<Node> copy;
};

Taken Take(ObjectPool* pool, const std::string& name) {
    // A null pool and an unknown name end the same way, with an empty result.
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
    // The answer tells callers whether there was any particle system at all; when there was none,
    // they animate the copy as a picture.
    return !systems.empty();
}

void Place(const Ref<Node>& copy, Vec3 position, float scale, Vec3 rotation) {
    copy->SetLocalScale(scale);
    // The position is in world space, while scale and rotation are relative to the pool's holder.
    copy->SetPosition(position);
    copy->SetLocalEulerAngles(rotation);
}

// Plays the copy's particles; a copy drawn as a picture grows and fades instead, in its own colour.
void PlayAll(const Ref<Node>& copy, float scale) {
    if (PlayParticles(copy)) return;
    if (const Ref<Image> image = copy->Get<Image>()) {
        // A reused copy comes back with the alpha 0 its last fade left, so the alpha is set to 1
        // before the colour is kept for the new fade.
        const Color tint = image->GetColor().WithAlpha(1);
        image->SetColor(tint);
        Tween::Float(copy, 1, 0, 0.35f, [image, tint](float a) {
            if (image) image->SetColor(tint.WithAlpha(a));
        });
    }
    // The growth is relative to the asked scale: a scale of 0.5 ends at 1.6, just as the fade
    // ends.
    Tween::Scale(copy, scale * 3.2f, 0.35f).Ease(Ease::OutQuad);
}

void ReturnAfter(const Taken& taken, float seconds) {
    PooledObject* kind = taken.pool;
    const Ref<Node> copy = taken.copy;
    // The delay is tied to the copy. Its length must cover the copy's own animation, or the next
    // taker would get a copy that is still being tweened.
    Tween::Delay(copy, seconds, [kind, copy] { kind->ReturnObject(copy); });
}

// The point of the stage's plane under a world position, as the main camera sees it.
Vec3 CanvasPoint(const Node& stage, Vec3 world) {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera there is no screen point to go through, so the world point is converted
    // directly and keeps its depth; the camera route flattens depth to 0.
    if (!camera) return stage.WorldToLocal(world);
    return Vec3(Vec2(stage.WorldToLocal(Canvas::ScreenToWorld(stage, Vec2(camera->WorldToScreen(world))))), 0);
}

// A drift of up to 50 either side, drawn from the effects' own stream.
float Drift() {
    return -50 + 100 * Random::Effects().Unit();
}

// The state of one wave as it hops from piece to piece. Each step passes the same record on, and
// the last step returns the copy.
struct WaveRun {
    PooledObject* kind = nullptr;
    Ref<Node> copy;
    Ref<Node> stage;
    std::vector<Ref<Node>> pieces;
    float start = 0;
    float popInterval = 0;
    float hop = 0;
};

void WaveStep(const std::shared_ptr<WaveRun>& run, size_t i) {
    // The copy can be destroyed between steps; then there is nothing left to move or return.
    if (!run->copy) return;
    while (i < run->pieces.size() && (!run->pieces[i] || !run->pieces[i]->IsActive())) ++i;
    if (i >= run->pieces.size()) {
        run->kind->ReturnObject(run->copy);
        return;
    }
    // Times count from the common start, not from the last hop. With an interval of 0.1 s, piece 0
    // is due at 0.1 and piece 3 at 0.4, even when pieces 1 and 2 were skipped.
    const float due = run->start + run->popInterval * static_cast<float>(i + 1);
    // A hop longer than the interval makes the next piece overdue; the wait is then 0 and the hops
    // run back to back.
    const float wait = std::max(0.0f, due - Time::Now());
    Tween::Delay(run->copy, wait, [run, i] {
        const Ref<Node> piece = run->pieces[i];
        if (!run->copy || !run->stage) return;
        // The piece may have been popped or destroyed during the wait, so it is tested again and
        // the wave goes on to the next one.
        if (!piece || !piece->IsActive()) {
            WaveStep(run, i + 1);
            return;
        }
        const Vec3 at = run->copy->LocalPosition();
        // The piece's place is read as the hop begins, so a piece that moved is still met; the
        // copy keeps its own depth.
        const Vec3 to(Vec2(CanvasPoint(*run->stage, piece->Position())), at.z);
        // The turn takes 60 percent of the hop, so the copy faces its goal before it arrives.
        Tween::LocalRotate(run->copy, Vec3(0, 0, MiniWaveFacing(Vec2(at), Vec2(to))), 0.6f * run->hop)
            .Ease(Ease::OutQuad);
        Tween::Sequence(run->copy)
            .Then(Tween::LocalMove(run->copy, to, run->hop).Ease(Ease::OutQuad))
            .OnComplete(run->copy, [run, i] { WaveStep(run, i + 1); });
    });
}

} // namespace

std::vector<Vec3> TokenFlightPath(Vec3 s, Vec3 e, Vec2 bend) {
    const float d = glm::distance(s, e);
    // The bend grows with the distance. From (0, 0, 0) to (10, 0, 0) with bend (0.3, 0.2), d is 10
    // and the middle point is (5 + 3, 0 + 2, 0) = (8, 2, 0).
    const Vec3 mid((s.x + e.x) / 2 + bend.x * d, (s.y + e.y) / 2 + bend.y * d, s.z / 2);
    return {mid, Vec3(e.x, e.y, 0)};
}

float MiniWaveFacing(Vec2 from, Vec2 to) {
    const Vec2 dir = to - from;
    // Angle 0 faces up: a goal straight above gives 90 - 90 = 0, and one to the right gives -90.
    return std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f - 90;
}

Vec2 BoosterDropControl(Vec2 start, Vec2 end, float curveHeight) {
    // The cap keeps short throws flat. Over a distance of 400 a curve height of 200 is cut to 140;
    // over 1000 it stays 200.
    const float curve = std::min(curveHeight, 0.35f * glm::distance(start, end));
    return (start + end) / 2.0f + Vec2(0, curve);
}

Vec2 QuadraticBezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    // The curve starts at a and ends at c but is only pulled towards b: at t = 0.5 it stands at
    // a/4 + b/2 + c/4, so a lifted control point raises the path by half its lift.
    const float u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

void VFXController::PlayWorldVFX(ObjectPool* pool, const std::string& name, Vec3 position, float scale, Vec3 rotation) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return;
    Place(taken.copy, position, scale, rotation);
    PlayAll(taken.copy, scale);
    // Well past the 0.35 s of the picture fallback; particles that run longer are cut off when the
    // copy is switched off.
    ReturnAfter(taken, 1.5f);
}

void VFXController::PlayWorldVFX_CustomChildrenColors(ObjectPool* pool, const std::string& name, Vec3 position,
                                                      float scale, Vec3 rotation, Color targetColor) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return;
    Place(taken.copy, position, scale, rotation);
    EachNode(*taken.copy, [&](Node& node) {
        // Only nodes with these three names take the colour; other parts of the effect keep the
        // template's own.
        if (node.Name() != "star" && node.Name() != "shockwave" && node.Name() != "glow") return;
        for (const Ref<Particles>& system : node.GetAll<Particles>()) system->settings.colors = {targetColor};
        // The picture's alpha is kept, so a part drawn half clear stays half clear in the new
        // colour.
        if (const Ref<Image> image = node.Get<Image>()) image->SetColor(targetColor.WithAlpha(image->GetColor().a));
    });
    if (!PlayParticles(taken.copy)) {
        // Drawn as pictures: the star pops, the ring spreads, the glow swells, then all fade.
        const Ref<Node> copy = taken.copy;
        copy->SetLocalScale(scale * 0.4f);
        Tween::Scale(copy, scale * 1.2f, 0.3f).Ease(Ease::OutBack);
        if (const Ref<Node> ring = copy->FindChild("shockwave")) {
            // A reused copy still has the ring at 2.4 from its last run, so the ring must be set
            // back before it spreads.
            ring->SetLocalScale(0.5f);
            Tween::Scale(ring, 2.4f, 0.45f).Ease(Ease::OutQuad);
        }
        // The shrink starts at 0.5 s, after the pop ends at 0.3 s and the ring at 0.45 s, so the
        // two scale tweens on the copy don't overlap.
        Tween::Scale(copy, 0.0f, 0.25f).Delay(0.5f).Ease(Ease::InQuad);
    }
    ReturnAfter(taken, 3);
}

Ref<Node> VFXController::PlayCanvasVFX(ObjectPool* pool, const std::string& name, const Ref<Node>& startUI,
                                       const Ref<Node>& endUI, std::vector<Vec2>& occupiedTargets, float scale,
                                       Vec3 rotation, float sideSign, float dropDuration, float jumpDuration,
                                       float centerScaleMultiplier, float arcHeight, std::function<void()> onComplete) {
    PooledObject* kind = pool ? pool->GetVFXPool(name) : nullptr;
    // Tested before a copy is taken, so leaving here has nothing to give back. The completion
    // callback is not called in that case.
    if (!kind || !startUI || !endUI) return nullptr;
    const Ref<Node> copy = kind->GetObject(true);
    if (!copy) return nullptr;
    const Ref<Node> stage(copy->Parent());
    copy->SetAsLastSibling();
    const Rect area = stage->LocalRect();
    // Each landing joins the caller's list, so copies sent out with the same list spread over the
    // stage until the caller empties it. After 30 crowded draws a point is taken as it comes.
    const Vec2 landing = GetRandomNonOverlappingPoint({area.min.x, area.min.y, area.Width(), area.Height()},
                                                      occupiedTargets, 200, 220, 30, Random::Effects());
    // Both centres are measured before the start element is scaled to 0 below, since at zero scale
    // its whole rectangle collapses to one point.
    const Vec2 start(stage->WorldToLocal(startUI->LocalToWorld(Vec3(startUI->LocalRect().Centre(), 0))));
    const Vec2 end(stage->WorldToLocal(endUI->LocalToWorld(Vec3(endUI->LocalRect().Centre(), 0))));
    const Vec2 spawn = start + Vec2(sideSign * 20, 0);
    copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    copy->SetPivot(Vec2(0.5f));
    copy->SetLocalEulerAngles(rotation);
    copy->SetLocalScale(0.0f);
    copy->SetLocalPosition(Vec3(start, 0));
    startUI->SetLocalScale(0.0f);
    // The start element stays hidden while its copy travels and pops back in when the copy
    // arrives.
    startUI->SetActive(false);
    const Vec2 control = (landing + end) / 2.0f + Vec2(0, 180);
    const Ref<Node> from = startUI;
    Tween::Sequence(copy)
        .Then(Tween::Scale(copy, scale * centerScaleMultiplier, dropDuration).Ease(Ease::OutBack))
        .With(Tween::Float(copy, 0, 1, dropDuration,
                           [copy, spawn, landing, arcHeight](float t) {
                               // The arc term is 0 at both ends and highest at t = 0.5, where it
                               // adds 2.5 times `arcHeight`: 40 lifts the copy by 100.
                               const Vec2 at = spawn + std::clamp(t, 0.0f, 1.0f) * (landing - spawn) +
                                               Vec2(0, arcHeight * 10 * t * (1 - t));
                               copy->SetLocalPosition(Vec3(at, 0));
                           })
                  .Ease(Ease::InQuart))
        .ThenWait(0.1f)
        .Then(Tween::Float(copy, 0, 1, jumpDuration,
                           [copy, landing, control, end](float t) {
                               // The second leg begins at the landing point where the first one
                               // ended, so the path has no jump.
                               copy->SetLocalPosition(Vec3(QuadraticBezier(landing, control, end, t), 0));
                           })
                  .Ease(Ease::InCubic))
        .With(Tween::Scale(copy, scale, jumpDuration).Ease(Ease::InQuad))
        .OnComplete(copy, [copy, kind, from, onComplete] {
            if (from) {
                from->SetActive(true);
                Tween::Scale(from, 1.0f, 0.5f).Ease(Ease::OutBack);
            }
            // The callback runs before the return, so an effect it starts from this pool can't be
            // handed the copy that is just finishing.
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
        // The copy was already taken to find its stage, so this exit has to give it back.
        kind->ReturnObject(copy);
        return;
    }
    if (const Ref<SpawnedObjectSetup> setup = copy->Get<SpawnedObjectSetup>()) setup->Setup(sprite, color);
    copy->SetLocalEulerAngles(Vec3(0));
    copy->SetLocalScale(0.0f);
    const Vec2 start = Vec2(stage->WorldToLocal(uiButtonRect->Position())) + Vec2(30, -200);
    // The target is projected once, at launch: the flight heads for where the piece stood then,
    // even if it moves later.
    const Vec2 end(
        stage->WorldToLocal(Canvas::ScreenToWorld(*stage, Vec2(camera->WorldToScreen(worldTarget->Position())))));
    copy->SetLocalPosition(Vec3(start, 0));
    const Vec2 control = BoosterDropControl(start, end, curveHeight);
    Tween motion = Tween::Sequence(copy)
                       .Then(Tween::Scale(copy, popScale, popDuration).Ease(Ease::OutQuad))
                       .Then(Tween::Float(copy, 0, 1, travelDuration, [copy, start, control, end, popScale](float t) {
                                 copy->SetLocalPosition(Vec3(QuadraticBezier(start, control, end, t), 0));
                                 // The sine peaks halfway, where the copy is 1.35 times
                                 // `popScale`, and falls back to `popScale` at the end. The clamp
                                 // removes the tiny negative value that rounding can leave near t
                                 // = 1.
                                 const float swell = std::clamp(std::sin(3.14159265f * t), 0.0f, 1.0f);
                                 copy->SetLocalScale(popScale + swell * (1.35f * popScale - popScale));
                             }).Ease(Ease::OutQuad));
    if (rotateDegrees != 0) {
        const float sign = Random::Effects().Unit() > 0.5f ? 1.0f : -1.0f;
        // Inserted at the end of the pop, so the spin runs alongside the travel. A rotate duration
        // of 0 or less spins for the whole travel time.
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
                      // A punch still running on the piece would otherwise mix with the new one,
                      // for example when two boosters land close together.
                      Tween::Kill(target);
                      Tween::PunchScale(target, Vec3(0.08f), 0.18f, punch);
                  })
        .Then(Tween::PunchScale(copy, Vec3(0.22f), 0.18f, punch))
        .OnComplete(copy, [copy, kind, onArrived] {
            // Called after the 0.18 s punch of the copy, not at first touch, and before the copy
            // returns to the pool.
            if (onArrived) onArrived();
            kind->ReturnObject(copy);
        });
}

Ref<Node> VFXController::PlayTextVFX(ObjectPool* pool, const std::string& name, Vec3 position, float scale,
                                     Vec3 rotation) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return nullptr;
    const Ref<Node> stage(taken.copy->Parent());
    taken.copy->SetLocalScale(scale);
    taken.copy->SetLocalEulerAngles(rotation);
    taken.copy->SetLocalPosition(stage ? CanvasPoint(*stage, position) : position);
    // The copy goes back after 2.25 s whatever the caller does with it, so the returned node is to
    // be used only within that time.
    ReturnAfter(taken, 2.25f);
    return taken.copy;
}

Ref<Node> VFXController::SpawnObjectJump(ObjectPool* pool, const std::string& name, Vec3 worldPosition, Vec3 rotation,
                                         float scale, float jumpDuration, float yOffset) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return nullptr;
    const Ref<Node> copy = taken.copy;
    copy->SetAsLastSibling();
    const Ref<Node> stage(copy->Parent());
    copy->SetLocalScale(scale);
    copy->SetLocalEulerAngles(rotation);
    const Vec3 at = stage ? CanvasPoint(*stage, worldPosition) : worldPosition;
    copy->SetLocalPosition(at);
    SoundManager::PlayOneShot("sfx_popappear");
    // The copy is not returned here. It hangs at the end of its jump until the caller hands it to
    // `MoveObjectJumpToTarget`, which needs the same pool and name to put it back in the right
    // place.
    Tween::LocalMove(copy, Vec3(at.x + Drift(), at.y + yOffset, 0), jumpDuration).Ease(Ease::OutQuad);
    return copy;
}

void VFXController::MoveObjectJumpToTarget(ObjectPool* pool, const std::string& name, const Ref<Node>& vfxObject,
                                           const Ref<Node>& uiGoalTarget, float duration,
                                           std::function<void()> onStarArrived) {
    // An unknown pool doesn't stop the flight; the copy just isn't returned at the end.
    PooledObject* kind = pool ? pool->GetVFXPool(name) : nullptr;
    if (!vfxObject || !uiGoalTarget) return;
    const Ref<Node> copy = vfxObject;
    const Ref<Node> stage(copy->Parent());
    const Vec3 s = copy->LocalPosition();
    const Vec3 e = stage ? stage->WorldToLocal(uiGoalTarget->Position()) : uiGoalTarget->Position();
    // The first jump may still be running; it has to stop, or two tweens would set the position at
    // once. The start point is wherever the copy is now.
    Tween::Kill(copy);
    Tween::Sequence(copy)
        .Then(Tween::LocalPath(copy, TokenFlightPath(s, Vec3(e.x, e.y, 0), Vec2(0.3f, 0.2f)), duration)
                  .Ease(Ease::InQuad))
        .With(Tween::Scale(copy, 0.2f, duration).Ease(Ease::InCubic))
        .InsertCall(0.9f * duration, copy,
                    [onStarArrived] {
                        if (onStarArrived) onStarArrived();
                    })
        .OnComplete(copy, [kind, copy] {
            if (kind) kind->ReturnObject(copy);
        });
}

void VFXController::SpawnJumpAndFlyToTarget(ObjectPool* pool, const std::string& name, Vec3 worldPos,
                                            const Ref<Node>& target, const Sprite& sprite, Color color, float jumpDist,
                                            float flyDist, std::function<void()> onArrived) {
    const Taken taken = Take(pool, name);
    if (!taken.copy) return;
    PooledObject* kind = taken.pool;
    const Ref<Node> copy = taken.copy;
    copy->SetAsLastSibling();
    const Ref<Node> stage(copy->Parent());
    // The setup component decides which picture to dress; the copy's own picture is the fallback
    // when it has none.
    if (const Ref<SpawnedObjectSetup> setup = copy->Get<SpawnedObjectSetup>()) {
        setup->Setup(sprite, color);
    } else if (const Ref<Image> image = copy->Get<Image>()) {
        image->SetSprite(sprite);
        image->SetColor(color);
    }
    copy->SetLocalScale(0.75f);
    const Vec3 at = stage ? CanvasPoint(*stage, worldPos) : worldPos;
    copy->SetLocalPosition(at);
    const Ref<Node> goal = target;
    // `jumpDist` and `flyDist` are used as durations in seconds; the jump's height is fixed at
    // 100.
    Tween::Sequence(copy)
        .Then(Tween::LocalMove(copy, Vec3(at.x + Drift(), at.y + 100, 0), jumpDist).Ease(Ease::OutQuad))
        .OnComplete(copy, [kind, copy, stage, goal, flyDist, onArrived] {
            // The goal's point is read as the jump ends: the goal bar may have moved meanwhile.
            const Vec3 s = copy->LocalPosition();
            // If the goal is gone by now, the end stays at the start: the copy waits out the
            // flight in place, and the arrival callback still runs.
            Vec3 e = s;
            if (goal) e = stage ? stage->WorldToLocal(goal->Position()) : goal->Position();
            // A second sequence rather than a further step of the first, because its path can only
            // be built once the goal's point is known.
            Tween::Sequence(copy)
                .Then(Tween::LocalPath(copy, TokenFlightPath(s, e, Vec2(0.2f, 0.3f)), flyDist).Ease(Ease::InQuad))
                .OnComplete(copy, [kind, copy, onArrived] {
                    if (onArrived) onArrived();
                    kind->ReturnObject(copy);
                });
        });
}

void VFXController::SpawnMiniWaves(ObjectPool* pool, const std::string& name, const Ref<Node>& centerTransform,
                                   const std::vector<std::vector<Ref<Node>>>& dirLists, float popInterval,
                                   float hopDuration, float miniScale, const Sprite& sprite, Color color) {
    PooledObject* kind = pool ? pool->GetVFXPool(name) : nullptr;
    if (!kind || !centerTransform || dirLists.empty()) return;
    // A probe copy tells the stage the waves run on.
    const Ref<Node> probe = kind->GetObject(true);
    if (!probe) return;
    const Ref<Node> stage(probe->Parent());
    // Returned before the loop, so the probe is the first copy the loop takes again and no extra
    // copy is made for it.
    kind->ReturnObject(probe);
    if (!stage) return;
    const Vec3 centre = CanvasPoint(*stage, centerTransform->Position());
    // One start for all lists keeps the waves in step: the pieces at the same index in different
    // lists are due at the same moment.
    const float start = Time::Now();
    for (const std::vector<Ref<Node>>& list : dirLists) {
        if (list.empty()) continue;
        const Ref<Node> copy = kind->GetObject(true);
        if (!copy) continue;
        copy->SetAsLastSibling();
        if (const Ref<SpawnedObjectSetup> setup = copy->Get<SpawnedObjectSetup>()) setup->Setup(sprite, color);
        copy->SetLocalEulerAngles(Vec3(0));
        copy->SetLocalPosition(centre);
        copy->SetLocalScale(miniScale);
        auto run = std::make_shared<WaveRun>();
        run->kind = kind;
        run->copy = copy;
        run->stage = stage;
        // The wave keeps its own list of the pieces, so the caller may change or drop `dirLists`
        // while it runs.
        run->pieces = list;
        run->start = start;
        run->popInterval = popInterval;
        run->hop = hopDuration;
        // Starts the chain, which from here on drives itself through its own tweens and returns
        // the copy after the last live piece.
        WaveStep(run, 0);
    }
}

} // namespace ZMR
