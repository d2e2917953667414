/*
 * Launches a batch of pooled icons, spaced in time, and reports each arrival. AnimateStar stores
 * the batch in the fields, tops up the pool and starts LaunchAll, which passes free icons to
 * Launch one at a time. Since the routine reads those fields as it goes, they are shared by all
 * batches in progress.
 */
#include "app/shell/flying/UIObjectFlyingAnimation.h"

#include <algorithm>

#include "app/shell/DealHooks.h"
#include "app/shell/flying/IconFlight.h"
#include "app/shell/flying/WorldUnit.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float ScatterUnits = 4;

bool IsFree(const Ref<Node>& star) {
    return !star->IsActiveSelf();
}

} // namespace

REGISTER_CLASS(UIObjectFlyingAnimation);

void UIObjectFlyingAnimation::AnimateStar(Vec3 from, Vec3 to, int amount, Callback<> hit) {
    // The start takes the target's depth, so that the flight stays in one plane.
    startPos = {from.x, from.y, to.z};
    endPos = to;
    onHit = std::move(hit);
    starAnimAmount = std::min(maxStarAnimAmount, amount);
    path = {curvePoint->Position(), to};
    KeepFree(amount);
    StartRoutine(this, LaunchAll());
}

void UIObjectFlyingAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animationType", animationType);
    f.Required("objectPrefab", objectPrefab);
    f.Required("container", container);
    f.Optional("targetIcon", targetIcon);
    f.Required("icon", icon);
    f.Required("curvePoint", curvePoint);
    f.Optional("amountToPool", amountToPool);
    f.Optional("starAnimSpeed", starAnimSpeed);
    f.Optional("starAnimSpace", starAnimSpace);
    f.Optional("maxStarAnimAmount", maxStarAnimAmount);
}

// Counts only inactive icons, so those in flight don't satisfy the request. With 15 pooled and 12
// flying, a count of 10 adds 7.
void UIObjectFlyingAnimation::KeepFree(int count) {
    for (auto free = std::ranges::count_if(pooledObjects, IsFree); free < count; ++free) {
        pooledObjects.push_back(objectPrefab.Instantiate(container, Activation::Inactive));
    }
}

Routine UIObjectFlyingAnimation::LaunchAll() {
    for (int i = 0; i < starAnimAmount; ++i) {
        // The search is repeated for each launch because icons land and become free in between.
        // Launch switches its icon on at once, which keeps the next search from picking it again.
        const auto star = std::ranges::find_if(pooledObjects, IsFree);
        if (star == pooledObjects.end()) continue;
        Launch(*star);
        co_await Seconds(starAnimSpace);
    }
}

void UIObjectFlyingAnimation::Launch(const Ref<Node>& star) {
    IconFlight flight{.from = startPos, .to = endPos, .seconds = starAnimSpeed, .targetIcon = icon};
    if (animationType == AnimationType::Explode) {
        flight.scatterTo = startPos + RandomScatter(*star, ScatterUnits);
    } else {
        flight.through = path.front();
    }
    // Runs once per icon, not once per batch: the caller hears of the arrival first, and then the
    // broker does.
    FlyIcon(*this, star, flight, [this] {
        onHit();
        DealHooks::notifyBroker("StarAnimEnd");
    });
}
