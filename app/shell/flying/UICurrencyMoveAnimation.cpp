/*
 * Runs the bursts: counters register themselves through SetupTarget, and each burst then draws its
 * icons from a pool that grows on demand. Icons go back to the pool by switching themselves off,
 * so nothing here tracks which are in flight.
 */
#include "app/shell/flying/UICurrencyMoveAnimation.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"

namespace {

constexpr float SecondsBetweenIcons = 0.05f;

} // namespace

REGISTER_CLASS(UICurrencyMoveAnimation);

void BeginPosDetail::Describe(Fields& f) {
    f.Optional("beginType", beginType);
    f.Required("pos", pos);
}

void UICurrencyMoveAnimation::DoCurrencyExplodeAnimtion(UIAnimationTarget type, int amount, int beginPosType) {
    const auto begin = std::ranges::find(begins, beginPosType, &BeginPosDetail::beginType);
    if (!TargetSetuped(type) || begin == begins.end()) return;
    for (int i = 0; i < amount; ++i) {
        const Ref<UICurrencyAnimationItem> item = FindPoolCanUse();
        item->GetNode().SetPosition(begin->pos->Position());
        // Icons scatter together but leave for the counter one after another. At 60 frames a
        // second, icon 3 waits 3 * (0.017 + 0.05), about 0.2 s.
        item->DoExploreAndMoveAnimation(*targets[type], static_cast<float>(i) * (Time::Delta() + SecondsBetweenIcons));
    }
}

void UICurrencyMoveAnimation::UsedCurrencyAnimation(UIAnimationTarget type, int amount) {
    if (!TargetSetuped(type)) return;
    for (int i = 0; i < amount; ++i) FindPoolCanUse()->DoExploreAndDisappearAnimation(*targets[type]);
}

void UICurrencyMoveAnimation::SetupTarget(const Ref<UICurrencyAnimationTarget>& target) {
    // A stored reference that tests as null counts as not set up, so a new counter can take its
    // place.
    if (!TargetSetuped(target->type)) targets[target->type] = target;
}

void UICurrencyMoveAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("poolParent", poolParent);
    f.Required("poolObjPrefab", poolObjPrefab);
    f.Optional("begins", begins);
}

// The icon comes back still inactive. Start its animation before calling again, or the same icon
// is returned twice.
Ref<UICurrencyAnimationItem> UICurrencyMoveAnimation::FindPoolCanUse() {
    for (const Ref<UICurrencyAnimationItem>& item : poolList) {
        if (!item->GetNode().IsActiveSelf()) return item;
    }
    return poolList.emplace_back(poolObjPrefab.Instantiate(poolParent, Activation::Inactive));
}
