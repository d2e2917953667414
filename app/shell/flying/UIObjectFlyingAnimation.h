// Icons that pop up at one point and fly, one after another, to a target that pulses as each arrives.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class UIObjectFlyingAnimation : public Component {
public:
    // A curved flight, or a scatter and then a straight one.
    enum class AnimationType { Linear, Explode };

    // A later call redirects the icons that earlier ones have yet to launch, and takes over their arrivals.
    void AnimateStar(Vec3 from, Vec3 to, int amount, Callback<> hit = {});
    // The seconds of one flight.
    float StarAnimSpeed() const { return starAnimSpeed; }
    // How many icons a call with `amount` flies, and so how many arrivals it reports.
    int FlightCount(int amount) const {
        return amount < maxStarAnimAmount ? (amount > 0 ? amount : 0) : maxStarAnimAmount;
    }

    void Describe(Fields& f) override;

    // For callers to aim at.
    Ref<Node> targetIcon;

private:
    void OnStart() override { KeepFree(amountToPool); }

    void KeepFree(int count);
    Routine LaunchAll();
    void Launch(const Ref<Node>& star);

    AnimationType animationType = AnimationType::Linear;
    Template<> objectPrefab;
    Ref<Node> container;
    Ref<Node> icon;
    Ref<Node> curvePoint;
    int amountToPool = 15;
    float starAnimSpeed = 0.6f;
    float starAnimSpace = 0.08f;
    int maxStarAnimAmount = 10;

    Vec3 startPos{0};
    Vec3 endPos{0};
    int starAnimAmount = 0;
    std::vector<Vec3> path;
    Callback<> onHit;
    // An inactive icon is free.
    std::vector<Ref<Node>> pooledObjects;
};
