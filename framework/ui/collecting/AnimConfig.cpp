/*
 * Holds the steps that the variants of a flight share. Collect resets the count and sets the
 * number of units, the variant launches them, and each one passes through FlyToTarget to Land,
 * which reports the landed share through onAnimDone. The count and the number of units belong to
 * the component and not to a single play, so a new Collect restarts both.
 */
#include "framework/ui/collecting/AnimConfig.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/pools/PoolSystem.h"

namespace zelto {

void AnimConfig::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("maxUnit", maxUnit);
    f.Optional("cachePoint", cachePoint);
    f.Optional("target", target);
    f.Optional("bumpTarget", bumpTarget);
    f.Optional("bumpDuration", bumpDuration);
    f.Optional("bumpValue", bumpValue);
    f.Optional("bumpEase", bumpEase);
}

// The resting scale is read once here, and every bump starts from it and returns to it.
void AnimConfig::OnStart() {
    if (cachePoint) GeneratePoints();
    if (target) targetScale = target->LocalScale();
}

// Only the pool of the pattern built in CreateImageUnit is released; a prefab that was handed in
// keeps its own.
void AnimConfig::OnDestroy() {
    if (imagePrefab) PoolSystem::ReleasePool(imagePrefab);
}

void AnimConfig::Collect(int64_t amount) {
    // Without cachePoint every play gets a new layout. With it the first layout is reused, and
    // this call fills it only if it is still empty.
    if (!cachePoint || points.empty()) GeneratePoints();
    count = 0;
    // The amount is capped, not scaled: with a maxUnit of 10, an amount of 3 flies 3 units and one
    // of 5000 flies 10. A negative amount gives 0.
    playUnits = static_cast<int>(std::clamp<int64_t>(amount, 0, maxUnit));
}

float AnimConfig::Draw(Range range) {
    return Random::Effects().Range(range.min, range.max);
}

Ref<Node> AnimConfig::CreateUnit() {
    return prefab ? PoolSystem::RequireObject(prefab) : CreateImageUnit();
}

Ref<Node> AnimConfig::CreateUnitHere(float scale) {
    const Ref<Node> unit = CreateUnit();
    unit->SetParent(this, Keep::LocalPose);
    unit->SetLocalPosition(Vec3(0));
    unit->SetLocalScale(scale);
    return unit;
}

Ref<Node> AnimConfig::CreateImageUnit() {
    // The pattern is made on first use and stays inactive, as it serves only for copying.
    if (!imagePrefab) {
        const Ref<Node> pattern = Node::Create("Unit", this);
        pattern->SetActive(false);
        imagePrefab = pattern->Add<Image>();
        imagePrefab->SetKeepAspect(true);
    }
    const Ref<Image> image = PoolSystem::RequireObject(imagePrefab);
    // Set for each unit, because a pooled one may still carry the icon of an earlier play. The
    // size follows from the sprite, so it comes second.
    image->SetSprite(icon);
    image->SetNativeSize();
    return &image->GetNode();
}

// The target's position is worked out once, at take-off, so a target that moves during the flight
// isn't followed. Without a target the unit lands where it is.
void AnimConfig::FlyToTarget(const Ref<Node>& unit, float duration) {
    if (!target) return Land(unit);
    Tween::Move(unit, Canvas::MatchPosition(*target, *unit), duration)
        .Ease(Ease::InSine)
        .OnComplete(this, [this, unit] { Land(unit); });
}

// With 4 units the reported shares are 0.25, 0.5, 0.75 and 1. The comparison comes before the
// division, so a play of 0 units never divides by zero.
void AnimConfig::Land(const Ref<Node>& unit) {
    ++count;
    unit->SetActive(false);
    // Units of an earlier play that are still in the air count towards this one.
    onAnimDone(count, count >= playUnits ? 1 : static_cast<float>(count) / static_cast<float>(playUnits));
    if (bumpTarget && target) Bump();
}

// Units may land faster than a bump lasts. Stopping the running bump and going back to the resting
// scale keeps the bumps from adding up.
void AnimConfig::Bump() {
    Tween::Kill(target);
    target->SetLocalScale(targetScale);
    Tween::Scale(target, targetScale + bumpValue, bumpDuration)
        .Ease(bumpEase)
        .Then(Tween::Scale(target, targetScale, bumpDuration).Ease(bumpEase));
}

} // namespace zelto
