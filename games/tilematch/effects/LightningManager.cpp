/*
 * Draws hint bolts from a pool of lines, in which an inactive node means a free line.
 * PerformLightning takes a line, brings both ends into the line's own frame and runs two tweens in
 * turn: the first moves the head to the target, the second keeps bending the whole bolt until the
 * node goes inactive. The shared base does this work and asks the derived class for the width. One
 * manager is reached through its static instance, the other listens for the hint event while it is
 * enabled.
 */
#include "games/tilematch/effects/LightningManager.h"

#include <array>
#include <memory>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Line.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/mode/ModeDescriptor.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/rules/Merge.h"

namespace tilematch {

void LightningBolts::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("hintButton", hintButton);
    f.Optional("lightningTemplate", lightningTemplate);
    f.Optional("randomnessOffset", randomnessOffset);
}

Ref<Line> LightningBolts::CreateNewLightning() {
    // With no template there is no bolt, and PerformLightning then returns without drawing.
    if (!lightningTemplate) return {};
    const Ref<Line> copy = Clone(lightningTemplate, &GetNode(), Activation::Inactive);
    lsLightning.push_back(copy);
    return copy;
}

Ref<Line> LightningBolts::FreeLightning() {
    for (const Ref<Line>& bolt : lsLightning) {
        if (bolt && !bolt->GetNode().IsActiveSelf()) return bolt;
    }
    return CreateNewLightning();
}

Vec3 LightningBolts::GetMiddleWithRandomness(Vec3 point1, Vec3 point2) const {
    return tilematch::MidWithRandomness(point1, point2, randomnessOffset, Random::Effects());
}

void LightningBolts::PerformLightning(Vec3 des, float duration, float waitHide) {
    const Ref<Line> bolt = FreeLightning();
    if (!bolt) return;
    Node& node = bolt->GetNode();
    // The bolt's points lie in its own frame, the canvas's units, in which its width and jitter are set.
    const Vec3 target = node.WorldToLocal(Canvas::ScreenToWorld(GetNode(), Vec2(des)));
    const Vec3 start = node.WorldToLocal(hintButton ? hintButton->Position() : GetNode().Position());
    // Each bolt keeps its own points, so that bolts that overlap share nothing.
    const auto points = std::make_shared<std::vector<Vec3>>(5, start);
    // All five points start at the origin of the bolt, so a reused line doesn't show its previous
    // path when it is switched on.
    bolt->SetPoints(*points);
    bolt->SetWidthMultiplier(Width());
    node.SetActive(true);
    // Copied so that the tween callbacks hold no pointer to this manager; a change of the field
    // affects later bolts only.
    const float offset = randomnessOffset;
    // Works out all five points afresh at each tween step, from the stored first point to the
    // given head. The new random offsets each time are what make the bolt flicker.
    const auto bend = [bolt, points, offset](Vec3 head) {
        const std::array<Vec3, 5> bent = tilematch::BoltPoints((*points)[0], head, offset, Random::Effects());
        std::copy(bent.begin(), bent.end(), points->begin());
        if (bolt) bolt->SetPoints(*points);
    };
    Tween::Vector(bolt, start, target, duration, bend).OnComplete(bolt, [bolt, points, bend, waitHide] {
        // The finished bolt flickers where it stands until it hides, on real time.
        Tween::Float(bolt, 0, 1, waitHide, [points, bend](float) { bend(points->back()); })
            .Unscaled()
            .OnComplete(bolt, [bolt] {
                if (bolt) bolt->GetNode().SetActive(false);
            });
    });
}

} // namespace tilematch

namespace Match3 {

REGISTER_CLASS(LightningManager);

void LightningManager::OnStart() {
    instance = Get<LightningManager>();
    // Lines found here are reused before any is cloned; in a mode without this flag the pool
    // starts empty.
    if (tilematch::kMatch3.boltsFoundAtStart) lsLightning = GetNode().GetAllInChildren<Line>(Search::IncludeInactive);
}

void LightningManager::OnDestroy() {
    // Clears the pointer only if it is still this manager's, so a newer one that has already
    // started stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

float LightningManager::Width() const {
    return tilematch::kMatch3.boltWidth;
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(LightningManager);

void LightningManager::Describe(Fields& f) {
    LightningBolts::Describe(f);
    f.Optional("width", width);
}

void LightningManager::OnEnable() {
    GameEventController::OnHint.Add(this, &LightningManager::PerformLightning);
}

// Removal goes by the owner, so it has to match the `this` given in OnEnable.
void LightningManager::OnDisable() {
    GameEventController::OnHint.Remove(this);
}

} // namespace Ziriz2
