// The mode's effects: the flash of a cleared line, the fall of broken tiles, and the win of a level (the banner,
// flashes and confetti, then the well-done panel). They stand over the board, at the places the board gives.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/rules/TargetData.h"

inline namespace engine {
class Label;
}

namespace tevrinquass {

class GoalItemView;

class EffectManager : public Component {
public:
    static Ref<EffectManager> Ins() { return instance; }
    void Describe(Fields& f) override;

    // The banner drops in, four flashes and bursts of confetti follow 0.2 s later, 0.3 s apart, and the well-done
    // panel comes in once the banner has played (real time throughout).
    void WinAdventure(const TargetData& targetData);
    static constexpr float victoryEffectSeconds = 1.86f;
    // Positions are world positions of `space`'s canvas. A tile knocked off the board hops, spins and falls away.
    void RequireBreakTile(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size);
    // A cleared line flashes in the shape's colour along its length.
    void PlayRowClearEffect(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size);
    void PlayColumnClearEffect(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size);
    // The start of a level: the rung being played for comes in and goes (2.5 s), then the goal shows and flies to the
    // score panel. Classic has no goal to show.
    Tween PlayAnimMoneyAdventure();
    void PlayAnimStartTarget(const TargetData* targetData);
    void EnableMilestone(bool enable);
    // The money tier at its place on the gameplay screen at once, or with a pop.
    void UpdateMilestone();
    Tween PlayAnimMoveMilestone();
    static constexpr float TimeWwaitAnimMoneyAdventure = 2.5f;
    // The board frame's pulse and combo glow (`BoardGlow` on the board).
    void HightLightBoard(bool isCombo);
    void StartComboBoard();
    void EndComboBoard();
    // A collected gem grows at its cell, dips toward the side it started on and flies to its counter along a curve,
    // which then shows the new count. Without a counter it does not fly.
    void PlayAnimGoalItemFly(Vec3 position, GoalItemType goalItemType, const Ref<GoalItemView>& target, int newCount);
    static constexpr int bursts = 4;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SpawnBurst(const std::vector<Ref<Node>>& pool, int index);
    Ref<Node> SpawnImage(const char* name, const Sprite& sprite, const Node& space, Vec3 position, Vec2 size,
                         bool sliced);
    void PlayLineClear(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size, bool vertical);

    static inline Ref<EffectManager> instance;

    Ref<Node> moneyIntro;
    Ref<Label> moneyIntroText;
    Ref<Node> targetIntro;
    Ref<Label> targetIntroTitle;
    Ref<Label> targetIntroText;
    std::vector<Ref<Node>> flashes;
    std::vector<Ref<Node>> confetti;
    float minX = -380;
    float maxX = 380;
    float minY = -200;
    float maxY = 500;
};

} // namespace tevrinquass
