// One entry of the goals panel, and one marker of the waves strip.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/colourchain/level/LevelData.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace ZMR {

// An object goal shows its icon and what is left, a money goal its bar, what is collected and the target; either
// shows a tick once it is met. Items are kept across waves and set up again.
class GoalItemUI : public Component {
public:
    void Describe(Fields& f) override;

    void Setup(GoalType type, const Sprite& sprite, int target);
    // What is left for an object goal, what is collected for a money goal.
    void UpdateGoalProgress(int currentProgress, bool animate);
    // Where a flying token lands: the money bar, or the object's icon.
    Ref<Node> Target() const;
    GoalType ActiveGoalType() const { return activeGoalType; }
    const Sprite& IconSprite() const { return iconSprite; }

    Ref<Node> collectObjectRoot;
    Ref<Node> collectMoneyRoot;
    Ref<Image> objectIconImage;
    Ref<Label> objectCountText;
    Ref<Node> objectTickNode;
    Ref<Image> moneyFillBarImage;
    Ref<Label> moneyCurrentText;
    Ref<Label> moneyTargetText;
    Ref<Node> moneyTickNode;

private:
    GoalType activeGoalType = GoalType::CollectObject;
    int targetValue = 0;
    int lastValue = -1;
    Sprite iconSprite;
};

// A wave of the level: lit once it is reached.
class UIWaveNode : public Component {
public:
    void Describe(Fields& f) override;
    // `currentIndex` counts from 1: the markers of the waves reached so far show their icon.
    void SetState(int index, int currentIndex);

    Ref<Image> icon;
    Sprite completedSprite;
};

} // namespace ZMR
