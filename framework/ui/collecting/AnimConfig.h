// The base of a reward's flight into the HUD: a few units appear here, spread out and land on the target one by one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/tweens/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/core/maths/Range.h"

inline namespace engine {
class Image;
} // namespace engine

namespace zelto {

// The number and the share of the play's units that have landed. The share never passes 1. The handler that plays the
// burst hears it, and so may the burst itself.
using AnimDoneEvent = Event<int, float>;

class AnimConfig : public Component {
public:
    // Starts a play. A variant calls the base first, and then launches MaxUnit() units.
    virtual void Collect(int64_t amount);
    int MaxUnit() const { return playUnits; }

    // What one unit looks like: a copy of the prefab, or without one the icon.
    const Sprite& Icon() const { return icon; }
    void SetIcon(const Sprite& value) { icon = value; }
    const Ref<Node>& Prefab() const { return prefab; }
    void SetPrefab(const Ref<Node>& value) { prefab = value; }

    void Describe(Fields& f) override;

    AnimDoneEvent onAnimDone;

protected:
    void OnStart() override;
    void OnDestroy() override;

    // Fills `points`.
    virtual void GeneratePoints() = 0;
    virtual void FlyToTarget(const Ref<Node>& unit, float duration);
    virtual Ref<Node> CreateImageUnit();

    // From the effects' stream, so that a flight changes no game.
    static float Draw(Range range);

    // Active and pooled; switching it off hands it back.
    Ref<Node> CreateUnit();
    // The same, standing on this node as its child.
    Ref<Node> CreateUnitHere(float scale);
    // Ends a unit's flight: counts it, reports it and bumps the target.
    void Land(const Ref<Node>& unit);

    int maxUnit = 10;
    bool cachePoint = false;
    Ref<Node> target;
    bool bumpTarget = false;
    float bumpDuration = 0.2f;
    Vec3 bumpValue{0.2f};
    Ease bumpEase = Ease::OutBounce;

    // Offsets from this node, in its own units.
    std::vector<Vec3> points;
    int count = 0;
    Vec3 targetScale{1};

private:
    void Bump();

    int playUnits = 0;
    Sprite icon;
    Ref<Node> prefab;
    Ref<Image> imagePrefab;
};

} // namespace zelto
