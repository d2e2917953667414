// The win's well-done panel: a recap of the level's target (the target score counted up with an impact, or the goal
// gems ticked off), then the well-done banner that pops in, squashes and goes.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/blockpuzzle/rules/TargetData.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace tevrinquass {

// One gem of the level's intro or of the recap: its icon, its count and its done tick. The icon comes from the gem
// table when the gem is created; a gem the table lacks keeps the authored one.
class UIInitialItem : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    // Below 1 the gem is done.
    void SetTargetCount(int count);
    void SetActiveCounttext(bool enabled);
    void SetDone();
    void AnimVictory();

    GoalItemType GoalItemType = GoalItemType::None;

private:
    void OnCreate() override;

    Ref<Image> icon;
    Ref<Label> countText;
    Ref<Node> tickObject;
};

class WelldoneEffect : public Component {
public:
    void Describe(Fields& f) override;

    // No target hides the panel; a `Both` target leaves the overlay alone until `DisableAllEffect`.
    void Play(const TargetData* targetData);
    // 3.65 s for a score target, 2.85 s for any other.
    static float GetTime(int targetType);
    void DisableAllEffect();
    // The wave that ends a recap (1.95 s): the overlay and the banner go, the recap stays.
    Tween PlayNewWelldoneWave();
    // The banner alone, held 0.8 s, then the whole panel hides. No flow plays it.
    Tween PlayWelldoneWave();
    // The recap's count grows, dips and settles (0.4 s); the hit effect bursts where it stands.
    Tween PlayScoreImpact();
    static constexpr float recapSeconds = 0.4f;

    // Holds the recaps; the top canvas moves it into the end popup.
    Ref<Node> MoveTransform;

private:
    void OnCreate() override;
    Tween Wave();
    void ScoreFlowRoutine(int targetScore);
    void ItemFlowRoutine(const std::vector<GoalItemEntry>& goalItemEntrys);
    void StopRoutines();

    Ref<Node> overlay;
    Ref<Node> welldone;
    Ref<Node> goalItems;
    std::vector<Ref<UIInitialItem>> uIInitialItems;
    Ref<Node> scoreObject;
    Ref<Label> scoreText;
    Template<> hitEffectPrefab;
    Vec3 welldoneOriginPos{};
    Vec3 scoreOriginScale{1, 1, 1};
    Vec3 moveOriginPos{};
};

} // namespace tevrinquass
