/*
 * Spawns the units of a reward, tweens each out to a burst point, then sends it on to the target
 * and lands it. Collect starts the chain: the burst tween's completion calls the virtual
 * FlyToTarget, which ends in Land. The cash variant first derives the unit count from the amount,
 * then reuses the same Collect and changes only the parent, the dressing and the flight. While
 * enabled it also listens to onAnimDone, to play a particle effect on the target.
 */
#include "games/screwpuzzle/effects/CashAnimExploseConfig.h"

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/rules/CashBurst.h"

namespace HZ {

REGISTER_CLASS(AnimExploseConfigExt);
REGISTER_CLASS(CashAnimExploseConfig);

void AnimExploseConfigExt::Describe(Fields& f) {
    AnimConfig::Describe(f);
    f.Optional("radius", radius);
    f.Optional("scale", scale);
    f.Optional("exploseDuration", exploseDuration);
    f.Optional("flyDuration", flyDuration);
    f.Optional("exploseEase", exploseEase);
    f.Optional("flyEase", flyEase);
    f.Optional("unitSprites", unitSprites);
    f.Optional("isSetNativeSize", isSetNativeSize);
    f.Optional("sfx", sfx);
}

void AnimExploseConfigExt::GeneratePoints() {
    // Makes one point per unit from the current maxUnit, so maxUnit has to be set before this
    // runs.
    points = BurstPoints(maxUnit, radius, Random::Effects());
}

void AnimExploseConfigExt::Collect(int64_t amount) {
    // Cached points fewer than this burst's units are made again, so that no unit runs past them.
    if (cachePoint && static_cast<int>(points.size()) < maxUnit) GeneratePoints();
    AnimConfig::Collect(amount);
    Node& parent = UnitParent();
    // Bounded by the points as well as the units: with 12 points and 20 units, 12 are made.
    for (int i = 0; i < MaxUnit() && i < static_cast<int>(points.size()); ++i) {
        const Ref<Node> unit = CreateUnit();
        if (!unit) continue;
        unit->SetName("Unit (Clone)");
        unit->SetLayer(5);
        unit->SetParent(parent, Keep::LocalPose);
        if (const Ref<Image> image = unit->Get<Image>(); image && !unitSprites.empty()) {
            image->SetSprite(unitSprites[Random::Effects().Index(unitSprites.size())]);
            if (isSetNativeSize) image->SetNativeSize();
        }
        unit->SetLocalPosition(Vec3(0));
        // Set before Dress, so that an override of Dress has the last word on the pose.
        unit->SetLocalScale(Draw(scale));
        Dress(*unit);
        // Out from the parent's origin, which is this node unless another parent is given.
        Tween::LocalMove(unit, points[static_cast<size_t>(i)], Draw(exploseDuration))
            .Ease(exploseEase)
            .OnComplete(this, [this, unit] { FlyToTarget(unit, Draw(flyDuration)); });
    }
}

void AnimExploseConfigExt::FlyToTarget(const Ref<Node>& unit, float duration) {
    // Without a target the unit still goes through Land, at once and without sound.
    if (!target) return Land(unit);
    // The end point is taken once, as the flight begins; a target that moves later is not
    // followed.
    Tween::Move(unit, Canvas::MatchPosition(*target, *unit), duration).Ease(flyEase).OnComplete(this, [this, unit] {
        if (!sfx.empty()) SoundManager::RepeatSound(sfx);
        Land(unit);
    });
}

void CashAnimExploseConfig::Describe(Fields& f) {
    AnimExploseConfigExt::Describe(f);
    f.Optional("rotation", rotation);
    f.Optional("isCashFlyInCurve", isCashFlyInCurve);
    f.Optional("hasParticlePlayCd", hasParticlePlayCd);
    f.Optional("particlePlayCd", particlePlayCd);
    f.Optional("particleParent", particleParent);
    f.Optional("nUnitRange", nUnitRange);
    f.Optional("cashRange", cashRange);
}

void CashAnimExploseConfig::OnEnable() {
    onAnimDone.Add(this, &CashAnimExploseConfig::OnEachCashFlyDone);
}

void CashAnimExploseConfig::OnDisable() {
    onAnimDone.Remove(this);
}

void CashAnimExploseConfig::Collect(int64_t amount) {
    // Must come before the shared Collect, which compares the cached points with maxUnit.
    maxUnit =
        CashUnitCount(static_cast<double>(amount), {nUnitRange.min, nUnitRange.max}, {cashRange.min, cashRange.max});
    AnimExploseConfigExt::Collect(amount);
}

void CashAnimExploseConfig::Dress(Node& unit) {
    if (const Ref<Image> image = unit.Get<Image>()) image->raycastTarget = false;
    unit.SetLocalEulerAngles(Vec3(0, 0, Draw(rotation)));
}

void CashAnimExploseConfig::FlyToTarget(const Ref<Node>& unit, float duration) {
    if (!target) return Land(unit);
    const Vec3 end = Canvas::MatchPosition(*target, *unit);
    // The straight flight uses flyEase; the curve below has its own fixed ease.
    if (!isCashFlyInCurve) {
        Tween::Move(unit, end, duration).Ease(flyEase).OnComplete(this, [this, unit] {
            if (!sfx.empty()) SoundManager::RepeatSound(sfx);
            Land(unit);
        });
        return;
    }
    const Vec3 from = unit->Position();
    Vec3 landing = end;
    // Half a note below the target's middle, and anywhere across its width.
    landing.y -= 0.5f * unit->Size().y * glm::length(Vec3(unit->WorldMatrix()[1]));
    // The matrix column's length is the world scale along x. A target 200 wide at scale 0.01 spans
    // 2 units, so a note lands up to 1 to either side of the middle.
    landing.x += Random::Effects().Range(-0.5f, 0.5f) * target->Size().x * glm::length(Vec3(target->WorldMatrix()[0]));
    // Keeps the landing point at the depth the note started from.
    landing.z = from.z;
    Tween::Path(unit, {from, CashCurveMiddle(from, end), landing}, duration)
        .Ease(Ease::InQuad)
        .OnComplete(this, [this, unit] {
            if (!sfx.empty()) SoundManager::RepeatSound(sfx);
            Land(unit);
        });
}

void CashAnimExploseConfig::OnEachCashFlyDone(int /*landed*/, float /*share*/) {
    if (!target) return;
    const float now = Time::Now();
    // With a gap of 0.1, landings at 1.00, 1.05 and 1.12 play the first and third: a skipped
    // landing does not move the stored time. Its start value of -1000 lets the first landing
    // through.
    if (hasParticlePlayCd && now - lastParticlePlayTime < particlePlayCd) return;
    lastParticlePlayTime = now;
    HZParticleManager::PlayCashAnimEndEffect(*target);
}

} // namespace HZ
