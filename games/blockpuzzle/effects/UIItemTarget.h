// The goal counters of the gameplay screen, one per gem kind: how many of each are still to collect, and a done tick
// once none is left. Every motion of a counter's icon group stops the one before and ends at the scale it had when
// the counter was created, so quick arrivals never leave it enlarged.
#pragma once

#include <vector>

#include "engine/motion/tweens/Wobble.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace tevrinquass {

// Every punch of the goal display springs 8 times, each swing back 0.8 of the swing out.
inline constexpr Punch GoalPunch{8, 0.8f};

class UIItemTarget : public Component {
public:
    void Describe(Fields& f) override;

    // Count, tick and icon group hidden.
    void Init();
    // The count shown, no tick, the icon group at rest.
    void SetTargetCount(int count);
    // A flying gem has landed: the new count, or the tick, and a punch of the icon group.
    void SetTargetCountAnim(int count);
    // The tick below 1, else a quick bounce that shows the count.
    void PlayAnimCollect(int count);
    void AnimCollect(int count);
    void AnimComplete();
    void SetActiveTargetObject(bool active);
    // A punch of the icon group, from its rest scale.
    void PunchTargetObject(float amplitude, float seconds);
    Node& TargetObject() { return Group(); }

    GoalItemType GoalItemType = GoalItemType::None;

private:
    void OnCreate() override;
    void StopAtRest();
    Node& Group();

    Ref<Image> icon;
    Ref<Node> targetObject;
    Ref<Label> countText;
    Ref<Node> tickObject;
    Vec3 originScale{1, 1, 1};
};

class UIItemTargetManager : public Component {
public:
    void Describe(Fields& f) override;

    // A level's goal: the counters of its kinds with a count of 1 or more show it; every other counter hides.
    void InitItemTarget(const GoalTable& goalItemTargets);
    // A resumed level: each kind's counter takes its count, or its tick.
    void LoadItemTarget(const GoalTable& goalItemTargets);
    void UpdateItemTarget(enum GoalItemType goalItemType, int newCount);
    // The first counter of that kind, shown or not.
    Ref<UIItemTarget> GetItemTarget(enum GoalItemType goalItemType) const;
    const std::vector<Ref<UIItemTarget>>& ItemTargets() const { return itemTargets; }

private:
    std::vector<Ref<UIItemTarget>> itemTargets;
};

} // namespace tevrinquass
