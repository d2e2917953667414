/*
 * Plays the key and chain figures of a tube and the scene in which a key opens a padlock.
 * `SetData` copies a look from the shared configuration and starts its resting clips.
 * `TubeChainController::Unlock` then runs the opening as a coroutine: it clones the key, sends the
 * clone to the padlock, and plays sounds and clips between timed waits. Skeletons and sounds are
 * optional, and a figure lacking one skips that step.
 */
#include "games/watersort/tubes/TubeBlockers.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/maths/Numbers.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(TubeKeyController);
REGISTER_CLASS(TubeChainController);

namespace {

// A look the configuration lacks is logged once per call; the figure keeps what it plays.
const TubeKeyAsset* FindLook(int keyId) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const TubeKeyAsset* look = config ? config->keyConfig.Find(keyId) : nullptr;
    if (!look) GameLog::Warn(fmt::format("No key look {}: the authored one stays", keyId), LogTag::Gameplay);
    return look;
}

void PlayClip(const Ref<SkeletonAnimation>& skeleton, const SpineItemAsset& clip) {
    if (skeleton && !clip.spine.empty()) skeleton->SetAnimation(0, clip.spine, clip.loop);
}

Wait WholeMilliseconds(float seconds) {
    // Cuts a wait to whole milliseconds: 0.1234 seconds gives 123 and so waits 0.123.
    return Seconds(static_cast<float>(WaitMilliseconds(seconds)) / 1000.0f);
}

} // namespace

int WaitMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    // For example, 0.0625 seconds is 62.5 and gives 62, while 0.1875 is 187.5 and gives 188.
    return RoundToInt(milliseconds);
}

void TubeKeyController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("skeleton", skeleton);
    f.Optional("childAnim", childAnim);
    f.Optional("sorting", sorting);
    f.Optional("unlockPos", unlockPos);
    f.Optional("unlockRot", unlockRot);
    f.Optional("unlockDuration", unlockDuration);
    f.Optional("unlockEase", unlockEase);
}

void TubeKeyController::OnCreate() {
    if (!sorting) sorting = Get<SortingGroup>();
}

void TubeKeyController::SetData(int id) {
    keyId = id;
    // The look is copied, so later clips don't depend on the configuration. When it isn't found,
    // `keyData` stays as it was although `keyId` already holds the new id.
    if (const TubeKeyAsset* look = FindLook(id)) keyData = *look;
    SetDefault();
}

void TubeKeyController::SetDefault() {
    PlayClip(skeleton, keyData.spineKey);
    AnimationIdle();
}

void TubeKeyController::AnimationIdle() {
    if (skeleton) {
        skeleton->GetNode().SetLocalPosition({0, 0, 0});
        skeleton->GetNode().SetLocalEulerAngles({0, 0, 0});
    }
    if (childAnim) childAnim->Restart();
}

void TubeKeyController::AnimationUnlock() {
    if (!skeleton) return;
    // The idle tween and any earlier tween on the skeleton's node stop first, or they could pull
    // against the two started below. These work in the node's local space, while the flight to the
    // padlock moves the key's own node.
    if (childAnim) childAnim->Kill();
    Tween::Kill(skeleton->GetNode());
    Tween::LocalMove(skeleton->GetNode(), unlockPos, unlockDuration).Ease(unlockEase);
    Tween::LocalRotate(skeleton->GetNode(), unlockRot, unlockDuration).Ease(unlockEase);
}

void TubeKeyController::SetActive(bool active) {
    GetNode().SetActive(active);
}

void TubeKeyController::SortingOrder(int order) {
    if (sorting) sorting->sorting.order = order;
}

Ref<TubeKeyController> TubeKeyController::Clone(const Ref<TubeKeyController>& original, const NodeRef& parent) {
    if (!original) return nullptr;
    const Ref<TubeKeyController> copy = engine::Clone(original, parent, Activation::Inactive);
    if (!copy) return nullptr;
    // The world position is copied because the new parent may lie elsewhere. The copy is still
    // inactive here, so it doesn't show at a wrong place first.
    copy->GetNode().SetPosition(original->GetNode().Position());
    copy->GetNode().SetActive(true);
    // This also restarts the idle pose, so an unlock animation has to be started after `Clone`
    // returns.
    copy->SetData(original->keyId);
    return copy;
}

void TubeChainController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("skeletonChain", skeletonChain);
    f.Optional("skeletonLock", skeletonLock);
    f.Optional("keyMoveTime", keyMoveTime);
    f.Optional("keyActiveTime", keyActiveTime);
    f.Optional("unlockTime", unlockTime);
    f.Optional("sortOrderKey", sortOrderKey);
    f.Optional("chainSfx", chainSfx);
    f.Optional("keySfx", keySfx);
}

void TubeChainController::SetData(int id) {
    keyId = id;
    if (const TubeKeyAsset* look = FindLook(id)) keyData = *look;
    SetDefault();
}

void TubeChainController::SetDefault() {
    PlayClip(skeletonChain, keyData.spineChain);
    PlayClip(skeletonLock, keyData.spineLock);
}

void TubeChainController::SetActive(bool active) {
    GetNode().SetActive(active);
}

// The parameters are taken by value because the coroutine uses them after its waits, when the
// caller's own variables may be gone. With the default times the key sound plays at 0.5 seconds,
// the chain opens at 1.0 and `onComplete` runs at 2.0.
Task<> TubeChainController::Unlock(Ref<TubeKeyController> rootKey, NodeRef board, std::function<void()> onComplete) {
    Ref<TubeKeyController> copy = TubeKeyController::Clone(rootKey, board);
    if (rootKey) rootKey->SetActive(false);
    if (copy) {
        copy->SortingOrder(sortOrderKey);
        const Vec3 padlock = skeletonLock ? skeletonLock->GetNode().Position() : GetNode().Position();
        Tween::Move(copy->GetNode(), padlock, keyMoveTime);
        copy->AnimationUnlock();
    }
    // The waits run even without a copy, so a null `rootKey` still opens the chain on the same
    // schedule.
    co_await WholeMilliseconds(keyMoveTime);
    if (keySfx) keySfx->Play();
    co_await WholeMilliseconds(keyActiveTime);
    if (copy) copy->GetNode().Destroy();
    PlayClip(skeletonChain, keyData.spineOpenChain);
    PlayClip(skeletonLock, keyData.spineUnock);
    if (chainSfx) chainSfx->Play();
    co_await WholeMilliseconds(unlockTime);
    if (onComplete) onComplete();
    SetActive(false);
}

} // namespace CoreKavo
