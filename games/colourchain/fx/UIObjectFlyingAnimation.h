// The colour chain's money fly: a batch of money icons pops up at one point and flies, one after another, to a
// target, along a bend or pulled straight in. Each landing bounces the target icon, rings a coin (not more than once
// every 0.12 s), pays its share of the batch's money, floats a "+N" and bursts; when the whole batch is in, the batch's
// callback runs.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

inline namespace engine {
class Particles;
} // namespace engine

namespace ZMR {

class UIObjectFlyingAnimation : public Component {
public:
    enum class AnimationType { Linear, Explode };

    static constexpr float STAR_SOUND_COOLDOWN = 0.12f;

    // Starts one batch of `amount` icons (1 to 30) and returns at once. `totalMoneyValue` is shared among the icons,
    // the last one taking the remainder; -1 makes icon i worth 50 + 5i. With `addToResult` each share goes to the
    // level's money as it lands.
    void AnimateStar(Vec3 startPos, Vec3 endPos, bool addToResult, int amount, const Ref<Node>& parentContainer,
                     float targetScale, float totalMoneyValue, std::function<void()> onComplete = {},
                     std::function<void(float)> onStarHit = {});
    bool IsAnimating() const { return activeAnimationCount > 0; }
    void AddObjectsToPool(int amountToCreate);
    // A board that is left takes its money with it: every batch stops where it is, its icons go back to the pool,
    // and nothing more lands.
    void StopAll();

    int ActiveAnimationCount() const { return activeAnimationCount; }
    size_t PoolSize() const { return pooledObjects.size(); }

    void Describe(Fields& f) override;

    Ref<Node> targetIcon;
    Ref<Node> container;

private:
    struct Batch;

    void OnStart() override;
    Ref<Node> Create();
    void Land(const std::shared_ptr<Batch>& batch, size_t i);

    AnimationType animationType = AnimationType::Linear;
    Template<> objectPrefab;
    Ref<Node> icon;
    Ref<Node> curvePoint;
    Template<> cashTextAnimPrefab;
    Ref<Particles> finishParticle;
    int activeAnimationCount = 0;
    std::vector<Ref<Node>> pooledObjects;
    int amountToPool = 30;
    float lastStarSoundTime = -10;
    // Raised by a stop, so that the landings of the batches it ended do nothing.
    int generation = 0;
};

} // namespace ZMR
