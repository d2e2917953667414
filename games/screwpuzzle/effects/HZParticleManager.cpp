/*
 * Plays pooled particle effects through static calls, so callers need no reference to a manager.
 * The enabled instance registers itself, and each board effect looks it up, takes a copy from the
 * pool, places it, restarts it and books its return. The unscrew particle and the screw trail are
 * instead lent to the caller, who has to hand them back through the matching stop call. Canvas
 * effects are passed on to the canvas side that registered last. With no instance enabled the play
 * calls do nothing, except that a bolt still reports its completion.
 */
#include "games/screwpuzzle/effects/HZParticleManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/pools/PoolSystem.h"
#include "games/screwpuzzle/config/Constant.h"
#include "games/screwpuzzle/effects/HZParticleManagerUI.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(HZParticleManager);

using zelto::PoolSystem;

namespace {

Ref<HZParticleManagerUI>& Ui() {
    static Ref<HZParticleManagerUI> ui;
    return ui;
}

Ref<HZParticleManager>& World() {
    static Ref<HZParticleManager> world;
    return world;
}

// The longest lifetime that its systems give a particle.
float LongestLifetime(const Node& node) {
    // Walks the whole subtree: a root with 0.5 and a child with 1.2 give 1.2. A node without
    // particles counts as 0.
    float longest = 0;
    if (const Ref<Particles> particles = node.Get<Particles>()) longest = particles->settings.lifetime.most;
    for (int i = 0; i < node.ChildCount(); ++i) longest = std::max(longest, LongestLifetime(node.Child(i)));
    return longest;
}

// The longest duration of its systems.
float LongestDuration(const Node& node) {
    float longest = 0;
    if (const Ref<Particles> particles = node.Get<Particles>()) longest = particles->settings.duration;
    for (int i = 0; i < node.ChildCount(); ++i) longest = std::max(longest, LongestDuration(node.Child(i)));
    return longest;
}

} // namespace

void HZParticleManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("blockFalloutSparklePrefab", blockFalloutSparklePrefab);
    f.Required("screwSparklePrefab", screwSparklePrefab);
    f.Required("unscrewParticlePrefab", unscrewParticlePrefab);
    f.Required("screwTrailPrefab", screwTrailPrefab);
    f.Required("lightningPrefab", lightningPrefab);
}

void HZParticleManager::OnEnable() {
    World() = this;
}

void HZParticleManager::OnDisable() {
    // Clears the entry only if it is still this one, so a manager enabled before the old one is
    // disabled stays registered.
    if (World().Get() == this) World() = nullptr;
}

void HZParticleManager::OnUIEnable(HZParticleManagerUI* ui) {
    Ui() = ui;
}

void HZParticleManager::OnUIDisable(HZParticleManagerUI* ui) {
    // The same check as for the world side, for the same overlap.
    if (Ui().Get() == ui) Ui() = nullptr;
}

HZParticleManagerUI* HZParticleManager::UI() {
    return Ui().Get();
}

Ref<Particles> HZParticleManager::Take(const Template<Particles>& source, Vec2 world) {
    // The result is null when the pool has no copy to give, and every caller tests for that.
    const Ref<Particles> copy = PoolSystem::RequireObject(source);
    if (!copy) return {};
    Node& node = copy->GetNode();
    node.SetParent(GetNode(), Keep::LocalPose);
    node.SetPosition(Vec3(world, 0));
    // A pooled copy may still carry the turn or scale of its last use, such as the fall-out
    // rotation or the unscrew scale, so both are reset. Playing is left to the caller, who may
    // change settings first.
    node.SetLocalEulerAngles(Vec3(0));
    node.SetLocalScale(1.0f);
    return copy;
}

void HZParticleManager::ReturnAfter(const Ref<Particles>& copy, float seconds) {
    Tool::Ins()->CooldownBySec(seconds, [copy] {
        // The copy may have been destroyed during the wait, hence the test.
        if (copy) PoolSystem::ReturnObject(copy);
    });
}

void HZParticleManager::PlayBlockFalloutSparkle(Vec2 world, float rotation) {
    const Ref<HZParticleManager> self = World();
    if (!self) return;
    const Ref<Particles> copy = self->Take(self->blockFalloutSparklePrefab, world);
    if (!copy) return;
    // The fixed turn goes to the node; the sparks face the camera all the same. The emitter's shape lies in its xy
    // plane and the fountain leaves along its y, so a quarter turn about x first stands it on the emitter's depth
    // axis, which the tilt about y then turns.
    copy->GetNode().SetRotation(FromEuler(kFalloutRotation));
    copy->settings.faceCamera = true;
    copy->settings.shapeRotation = Vec3(90, rotation, 0);
    copy->settings.colors = {Constant::FalloutParticleColor(Random::Effects())};
    // Restarted only after the settings are in, so that the first sparks already use them.
    copy->Restart();
    self->ReturnAfter(copy, ParticlePlayTime(*copy));
}

void HZParticleManager::PlayScrewSparkle(Vec2 world) {
    const Ref<HZParticleManager> self = World();
    if (!self) return;
    const Ref<Particles> copy = self->Take(self->screwSparklePrefab, world);
    if (!copy) return;
    copy->Restart();
    self->ReturnAfter(copy, ParticlePlayTime(*copy));
}

Ref<Particles> HZParticleManager::PlayUnscrewParticle(Vec2 world, float scale) {
    const Ref<HZParticleManager> self = World();
    if (!self) return {};
    const Ref<Particles> copy = self->Take(self->unscrewParticlePrefab, world);
    if (!copy) return {};
    // Has to follow Take, which resets the scale to 1.
    copy->GetNode().SetLocalScale(scale);
    copy->Restart();
    return copy;
}

void HZParticleManager::StopParticle(const Ref<Particles>& particle) {
    if (!particle) return;
    // Clears the live particles too, so the copy can go back at once with no wait.
    particle->StopAndClear();
    PoolSystem::ReturnObject(particle);
}

Ref<Particles> HZParticleManager::PlayScrewTrail() {
    const Ref<HZParticleManager> self = World();
    if (!self) return {};
    const Ref<Particles> copy = self->Take(self->screwTrailPrefab, Vec2(0));
    if (copy) copy->Restart();
    return copy;
}

void HZParticleManager::StopScrewTrail(const Ref<Particles>& trail) {
    const Ref<HZParticleManager> self = World();
    if (!trail) return;
    // With no manager left to hold the fading trail, it goes straight back to the pool.
    if (!self) {
        PoolSystem::ReturnObject(trail);
        return;
    }
    // Keeping the world pose frees the trail from the screw without a jump. Stop only ends
    // emission, so the copy waits for the longest lifetime: with systems of 0.3 and 0.8 seconds,
    // it returns after 0.8.
    trail->GetNode().SetParent(self->GetNode(), Keep::WorldPose);
    trail->Stop();
    self->ReturnAfter(trail, LongestLifetime(trail->GetNode()));
}

void HZParticleManager::PlayTouchParticle(Vec2 screen) {
    if (HZParticleManagerUI* ui = UI()) ui->PlayTouchParticle(screen);
}

void HZParticleManager::PlayLightning(Vec2 world, std::function<void()> onComplete) {
    const Ref<HZParticleManager> self = World();
    const Ref<Particles> copy = self ? self->Take(self->lightningPrefab, world) : Ref<Particles>();
    // Completion is reported at once, within this call, so a caller waiting on it is never left
    // hanging.
    if (!copy) {
        if (onComplete) onComplete();
        return;
    }
    copy->Restart();
    // A bolt's play time is the longest duration of its systems, its lifetimes left out.
    Tool::Ins()->CooldownBySec(LongestDuration(copy->GetNode()), [copy, onComplete = std::move(onComplete)] {
        // The copy is back in the pool before the callback runs, and the callback runs even if the
        // copy is gone.
        if (copy) PoolSystem::ReturnObject(copy);
        if (onComplete) onComplete();
    });
}

void HZParticleManager::PlayFreeze() {
    if (HZParticleManagerUI* ui = UI()) ui->PlayFreeze();
}

void HZParticleManager::StopFreeze() {
    if (HZParticleManagerUI* ui = UI()) ui->StopFreeze();
}

void HZParticleManager::StopFreezeImmediate() {
    if (HZParticleManagerUI* ui = UI()) ui->StopFreezeImmediate();
}

void HZParticleManager::PlayHammer() {
    if (HZParticleManagerUI* ui = UI()) ui->PlayHammer();
}

void HZParticleManager::PlayUndoParticle() {
    if (HZParticleManagerUI* ui = UI()) ui->PlayUndoParticle();
}

void HZParticleManager::StopUndoParticle() {
    if (HZParticleManagerUI* ui = UI()) ui->StopUndoParticle();
}

void HZParticleManager::PlayCashAnimEndEffect(Node& target) {
    if (HZParticleManagerUI* ui = UI()) ui->PlayCashAnimEndEffect(target);
}

} // namespace HZ
