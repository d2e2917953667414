// The start of a level's goal: a panel titled "Target Score" or "Target Collection" grows in and, after a pause, flies
// the target score into the score panel's target, or each goal gem into its counter, on a dipping path.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "games/blockpuzzle/rules/TargetData.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class HorizontalLayout;
class Label;
} // namespace engine

namespace tevrinquass {

class UIInitialItem;
class UIItemTargetManager;

class StartTargetAdventureAnim : public Component {
public:
    void Describe(Fields& f) override;

    // Classic, or no target: every part hidden. A `Both` target has no intro.
    void StartAnim(const TargetData* targetData);
    void ScoreMode(const TargetData& targetData);
    void ItemTargetMode(const TargetData& targetData);
    // The intro's gems of the goal's kinds, in goal order; the others hide.
    void SetCurrentGoalItem(const GoalTable& goals);
    void ScoreMoveToTargetAnim();
    void ItemMoveToTargetAnim();
    // Down to a dip `arcDepth` below the midpoint, then up to `targetTf`, growing to 1.3 on the way; nothing, and no
    // `onComplete`, without both ends.
    static void FlyToTargetAnim(const Ref<Node>& moveTf, const Ref<Node>& targetTf, float duration, float arcDepth,
                                std::function<void()> onComplete);
    const std::vector<Ref<UIInitialItem>>& CurrentItems() const { return currentUIItemTarget; }

private:
    void OnCreate() override;
    // The intro grows in over 0.3 s; 0.8 s later (real time) `next` runs.
    void GrowThen(std::function<void()> next);

    Ref<Node> overlay;
    Ref<Label> titleText;
    Ref<Node> scoreMove;
    Ref<Label> scoreText;
    Ref<Node> scoreTarget;
    Ref<Node> itemTarget;
    Ref<HorizontalLayout> horizontalLayout;
    std::vector<Ref<UIInitialItem>> uIItemTargets;
    Ref<UIItemTargetManager> uIItemTargetManager;
    std::vector<Ref<UIInitialItem>> currentUIItemTarget;
    Vec3 scoreMoveOriginPos{};
};

} // namespace tevrinquass
