// The figures of a tube's key and chain. A key layer carries a key; when it is released a copy of the key flies to
// each padlock that it opens, turns in it, and the padlock and chain play their opening clips before the chain goes.
// Each figure plays the clips that its look (`TubeKeyAsset`) names, on track 0.
#pragma once

#include <functional>

#include "engine/core/async/Task.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/Component.h"
#include "framework/core/feedback/SoundyPlayer.h"
#include "games/watersort/config/WaterSortConfig.h"

namespace CoreKavo {

// Whole milliseconds of a wait: halves to the even neighbour, worked out in floats.
int WaitMilliseconds(float seconds);

class TubeKeyController : public Component {
public:
    void Describe(Fields& f) override;

    // Takes the look of that id; a look the configuration lacks keeps the authored clips.
    void SetData(int keyId);
    void SetDefault();
    // At rest in its place, the idle tween playing.
    void AnimationIdle();
    // Turns in the lock: to `unlockPos` and `unlockRot` over `unlockDuration`. Nothing without a skeleton.
    void AnimationUnlock();
    void SetActive(bool active);
    void SortingOrder(int order);
    // A shown copy at the original's place, with its look, under `parent` (the board, so that it ends with it).
    static Ref<TubeKeyController> Clone(const Ref<TubeKeyController>& original, const NodeRef& parent);

    const Ref<SkeletonAnimation>& Skeleton() const { return skeleton; }
    int KeyId() const { return keyId; }
    const TubeKeyAsset& KeyData() const { return keyData; }

    Ref<SkeletonAnimation> skeleton;
    Ref<TweenAnimation> childAnim;
    Ref<SortingGroup> sorting;
    Vec3 unlockPos{0};
    Vec3 unlockRot{0};
    float unlockDuration = 0.5f;
    engine::Ease unlockEase = engine::Ease::OutCubic;

private:
    void OnCreate() override;

    int keyId = -1;
    TubeKeyAsset keyData;
};

class TubeChainController : public Component {
public:
    void Describe(Fields& f) override;

    void SetData(int keyId);
    void SetDefault();
    void SetActive(bool active);
    // Flies a copy of `rootKey` to the padlock and opens the chain; `onComplete` (when set) runs before the chain
    // hides. Returns at once; the copy belongs to `board` and ends with it.
    Task<> Unlock(Ref<TubeKeyController> rootKey, NodeRef board, std::function<void()> onComplete);

    const Ref<SkeletonAnimation>& SkeletonChain() const { return skeletonChain; }
    const Ref<SkeletonAnimation>& SkeletonLock() const { return skeletonLock; }
    int KeyId() const { return keyId; }
    const TubeKeyAsset& KeyData() const { return keyData; }

    Ref<SkeletonAnimation> skeletonChain;
    Ref<SkeletonAnimation> skeletonLock;
    float keyMoveTime = 0.5f;
    float keyActiveTime = 0.5f;
    float unlockTime = 1;
    int sortOrderKey = 100;
    Ref<zelto::SoundyPlayer> chainSfx;
    Ref<zelto::SoundyPlayer> keySfx;

private:
    int keyId = -1;
    TubeKeyAsset keyData;
};

} // namespace CoreKavo
