/*
 * Runs the canvas effects: some are fixed scene particles that are restarted in place, others are
 * pooled copies put under a given parent. Enabling registers this object with HZParticleManager,
 * whose static calls then arrive here, and hides the freeze overlay. The overlay is driven by
 * named triggers, each of which cancels the tween before it. Pooled copies go through one shared
 * path that places them, sets their layer and returns them after their computed play time.
 */
#include "games/screwpuzzle/effects/HZParticleManagerUI.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/pools/PoolSystem.h"
#include "games/screwpuzzle/boosters/HighlightableUI.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(HZParticleManagerUI);

using zelto::PoolSystem;

namespace {

void Longest(const Node& node, float& longest) {
    if (const Ref<Particles> particles = node.Get<Particles>()) {
        const ParticleSettings& s = particles->settings;
        // Each system counts as the larger of its duration and longest lifetime, plus its delay:
        // 1, 2 and 0.5 seconds give 2.5. The maximum over the subtree wins.
        longest = std::max(longest, std::max(s.duration, s.lifetime.most) + s.delay);
    }
    for (int i = 0; i < node.ChildCount(); ++i) Longest(node.Child(i), longest);
}

void SetLayers(Node& node, int layer) {
    node.SetLayer(layer);
    // The layer goes down to every child, because a reused copy may still have the layer of its
    // last parent.
    for (int i = 0; i < node.ChildCount(); ++i) SetLayers(node.Child(i), layer);
}

} // namespace

float ParticlePlayTime(const Particles& root) {
    float longest = 0;
    Longest(root.GetNode(), longest);
    return longest;
}

void HZParticleManagerUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("touchParticlePrefab", touchParticlePrefab);
    f.Required("cashAnimEndParticlePrefab", cashAnimEndParticlePrefab);
    f.Required("freezeTimeParticle", freezeTimeParticle);
    f.Required("hammerParticle", hammerParticle);
    f.Required("undoParticle", undoParticle);
    f.Required("freezeTimeOverlay", freezeTimeOverlay);
}

void HZParticleManagerUI::OnEnable() {
    HZParticleManager::OnUIEnable(this);
    SetFreezeTrigger("Hide");
}

void HZParticleManagerUI::OnDisable() {
    HZParticleManager::OnUIDisable(this);
}

void HZParticleManagerUI::SetFreezeTrigger(std::string_view trigger) {
    // A fade-out still running would go on lowering the alpha and switch the overlay off at its
    // end, even after a new "Appear".
    Tween::Kill(freezeTimeOverlay);
    Node& overlay = freezeTimeOverlay->GetNode();
    if (trigger == "Appear") {
        overlay.SetActive(true);
        freezeTimeOverlay->SetAlpha(0);
        Tween::Fade(freezeTimeOverlay, 1, 0.35f);
    } else if (trigger == "Fade") {
        // The node stays active until the fade ends, since switching it off earlier would cut the
        // fade short.
        Tween::Fade(freezeTimeOverlay, 0, 0.5f).OnComplete(this, [this] {
            freezeTimeOverlay->GetNode().SetActive(false);
        });
    } else {
        // Any trigger other than the two above ends up here and hides the overlay without a tween.
        freezeTimeOverlay->SetAlpha(0);
        overlay.SetActive(false);
    }
}

void HZParticleManagerUI::PlayFreeze() {
    SetFreezeTrigger("Appear");
    // Starts one tick after the overlay is switched on. The lambda holds the particle rather than
    // this object, and tests it when it runs.
    Tool::Ins()->CooldownByTick(1, [particle = freezeTimeParticle] {
        if (particle) particle->Play();
    });
}

void HZParticleManagerUI::StopFreeze() {
    SetFreezeTrigger("Fade");
    freezeTimeParticle->StopAndClear();
}

void HZParticleManagerUI::StopFreezeImmediate() {
    SetFreezeTrigger("Hide");
    freezeTimeParticle->StopAndClear();
}

void HZParticleManagerUI::PlayHammer() {
    hammerParticle->Restart();
}

void HZParticleManagerUI::PlayUndoParticle() {
    undoParticle->Restart();
}

void HZParticleManagerUI::StopUndoParticle() {
    // Unlike the freeze particle, this one is not cleared, so sparks already out finish their
    // life.
    undoParticle->Stop();
}

void HZParticleManagerUI::PlayPooled(const Template<Particles>& source, Node& parent, Vec2 local, int layer,
                                     std::function<void()> onDone) {
    const Ref<Particles> copy = PoolSystem::RequireObject(source);
    // A missing copy counts as done at once.
    if (!copy) {
        if (onDone) onDone();
        return;
    }
    Node& node = copy->GetNode();
    node.SetParent(parent, Keep::LocalPose);
    node.SetAnchoredPosition(local);
    // Setting the anchored position fixes x and y; they are read back here and only the depth is
    // flattened to 0.
    node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), 0));
    SetLayers(node, layer);
    copy->Restart();
    const float time = ParticlePlayTime(*copy);
    // Back to the pool after its play time, or at once when this side stops showing.
    Tool::Ins()->CooldownBySec(
        time,
        [copy, onDone] {
            // The copy hangs under a parent this object may not own, so it can be gone before the
            // time is up.
            if (copy) PoolSystem::ReturnObject(copy);
            if (onDone) onDone();
        },
        {}, [self = Ref<HZParticleManagerUI>(this)] { return !self || !self->GetNode().IsActive(); }, true);
}

void HZParticleManagerUI::PlayTouchParticle(Vec2 screen) {
    const Ref<HZManager> manager = HZManager::Ins();
    // In the menu the sparkle stays under this node, even while the highlight canvas is on.
    const bool highlighted = manager && manager->State() != GameState::MENU && HighlightCanvas::IsOn();
    // The touch point is converted for the chosen parent, so parent and position have to be picked
    // together.
    Node& parent = highlighted ? HighlightCanvas::Ins()->GetNode() : GetNode();
    PlayPooled(touchParticlePrefab, parent, Canvas::ScreenToLocal(parent, screen),
               highlighted ? HighlightableUI::kHighlightLayer : GetNode().Layer(), {});
}

void HZParticleManagerUI::PlayCashAnimEndEffect(Node& target) {
    PlayPooled(cashAnimEndParticlePrefab, target, Vec2(0), target.Layer(), {});
}

} // namespace HZ
