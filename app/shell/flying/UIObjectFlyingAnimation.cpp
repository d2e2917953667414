#include "app/shell/flying/UIObjectFlyingAnimation.h"

#include <algorithm>

#include "app/shell/DealHooks.h"
#include "app/shell/flying/UIPoint.h"
#include "app/shell/flying/WorldUnit.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float GrowSeconds = 0.4f;
constexpr float ScatterUnits = 4;
constexpr float ScatterSeconds = 0.5f;
constexpr float AppearAt = 0.5f;
constexpr float AppearPause = 0.6f;
constexpr float PunchSeconds = 0.36f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;
constexpr float DisappearEffectSeconds = 0.1f;
constexpr float ShrinkSeconds = 0.2f;

bool IsFree(const Ref<Node>& star) {
    return !star->IsActiveSelf();
}

void Appear(UIPoint& point) {
    point.PlayAppearEffect();
    if (point.iconImage) Tween::PunchScale(point.iconImage, {0.7f, 0.5f, 1}, PunchSeconds, {.vibrato = 5});
}

} // namespace

REGISTER_CLASS(UIObjectFlyingAnimation);

void UIObjectFlyingAnimation::AnimateStar(Vec3 from, Vec3 to, int amount, Callback<> hit) {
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

void UIObjectFlyingAnimation::KeepFree(int count) {
    for (auto free = std::ranges::count_if(pooledObjects, IsFree); free < count; ++free) {
        pooledObjects.push_back(objectPrefab.Instantiate(container, Activation::Inactive));
    }
}

Routine UIObjectFlyingAnimation::LaunchAll() {
    for (int i = 0; i < starAnimAmount; ++i) {
        const auto star = std::ranges::find_if(pooledObjects, IsFree);
        if (star == pooledObjects.end()) continue;
        Launch(*star);
        co_await Seconds(starAnimSpace);
    }
}

void UIObjectFlyingAnimation::Launch(const Ref<Node>& star) {
    star->SetPosition(startPos);
    star->SetLocalScale(0);
    star->SetActive(true);

    const bool explodes = animationType == AnimationType::Explode;
    const Tween flight = Tween::Sequence(this).Then(Tween::Scale(star, 1, GrowSeconds));
    if (explodes) flight.With(Tween::Move(star, startPos + RandomScatter(*star, ScatterUnits), ScatterSeconds));
    if (const Ref<UIPoint> point = star->Get<UIPoint>()) {
        flight.InsertCall(AppearAt, point, [point] { Appear(*point); }).ThenWait(AppearPause);
    }
    flight.Then(explodes ? Tween::Move(star, endPos, starAnimSpeed)
                         : Tween::Path(star, path, starAnimSpeed).Ease(Ease::InQuart));
    flight.OnComplete(this, [this, star] { Arrive(star); });
}

void UIObjectFlyingAnimation::Arrive(const Ref<Node>& star) {
    Tween::Scale(icon, PulseScale, PulseSeconds).Then(Tween::Scale(icon, 1, PulseSeconds));
    const Ref<UIPoint> point = star->Get<UIPoint>();
    if (point) point->PlayDisappearEffect();
    Tween::Delay(star, point ? DisappearEffectSeconds : 0,
                 [star] { Tween::Scale(star, 0, ShrinkSeconds).OnComplete(star, [star] { star->SetActive(false); }); });
    onHit();
    DealHooks::notifyBroker("StarAnimEnd");
}
