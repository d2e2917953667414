// The mode's effects: the sweep of a cleared line, the fall of broken tiles, the like pop, the gems' flight and the
// win of a level (the banner, flashes and confetti, then the well-done panel). They stand over the board, at the
// places the board gives. Every effect is a copy from a pool, given back by the delayed call that its start makes.
#pragma once

#include <map>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/core/pools/PoolSystem.h"
#include "games/blockpuzzle/ladder/MilestoneReward.h"
#include "games/blockpuzzle/rules/TargetData.h"

namespace tevrinquass {

class StartTargetAdventureAnim;
class UIItemTarget;
class VictoryEffect;
class WelldoneEffect;
class LikeEffect;
class TileBreakEffect;
class TileFallEffect;
struct TileColor;

class EffectManager : public Component {
public:
    static Ref<EffectManager> Ins() { return instance; }
    void Describe(Fields& f) override;

    // The banner drops in, four flashes and bursts of confetti follow 0.2 s later, 0.3 s apart, and the well-done
    // panel comes in once the banner has played (real time throughout).
    void WinAdventure(const TargetData& targetData);
    // Four bursts of each kind, 0.3 s apart in game time.
    void SpawnFlash();
    void SpawnConfetti();
    // Positions are world positions of `space`'s canvas and sizes those of a tile there. A tile knocked off the board
    // hops, spins and falls away (back to its pool after 2 s).
    void RequireBreakTile(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size);
    // The colour's break flash (0.8 s) and the same fall with its tile.
    void RequireBreakTile(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size);
    // The colour's like icon pops over the tile at 0.9 of its size (0.8 s).
    void RequireLikeEffect(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size);
    // A cleared line sweeps in the shape's colour along its length, from the colour's own template (2 s).
    void PlayRowClearEffect(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size);
    void PlayColumnClearEffect(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size);
    static constexpr float fallSeconds = 2;
    static constexpr float breakSeconds = 0.8f;
    static constexpr float likeSeconds = 0.8f;
    static constexpr float sweepSeconds = 2;
    // The start of a resumed level: the rung panel shows its marker climb to the rung played for (2.5 s), then the goal
    // shows and flies to the score panel. Classic has no goal to show.
    Tween PlayAnimMoneyAdventure();
    // Shows the goal's intro and starts it (`StartTargetAdventureAnim`).
    void PlayAnimStartTarget(const TargetData* targetData);
    void EnableMilestone(bool enable);
    // The money tier at its place on the gameplay screen at once, or with a pop.
    void UpdateMilestone();
    // The ladder's money tier put at the rung display's place, and shown.
    void UpdatePosMilestoneMoving();
    // The money tier's show at a level's start; without the ladder's view it logs so and returns an empty sequence.
    Tween PlayAnimMoveMilestone();
    float TimeAnimMoveMilestone() const { return timeAnimMoveMilestone; }
    // The gem icons by kind, from the tile colours' goal items; a later entry of a kind replaces an earlier one.
    void EffectPoolInstalling();
    const std::map<GoalItemType, Sprite>& ItemGoalDict() const { return itemGoalDict; }
    static constexpr float TimeWwaitAnimMoneyAdventure = MilestoneGameplay::TotalTime;
    // The board frame's pulse and combo glow (`BoardGlow` on the board).
    void HightLightBoard(bool isCombo);
    void StartComboBoard();
    void EndComboBoard();
    // A collected gem grows at its cell, dips toward the side it started on and flies to its counter along a curve,
    // which then shows the new count. Without a counter of its kind it does not fly.
    void PlayAnimGoalItemFly(Vec3 position, GoalItemType goalItemType, int newCount);
    static constexpr int burstCount = 4;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void SpawnBurst(const Template<>& first, const Template<>& second, float scale);
    // A copy of the template under this canvas, at the place on it of `position` in `space`.
    template <class T>
    Ref<Node> Take(const Template<T>& source, const Node& space, Vec3 position) {
        const Ref<T> copy = zelto::PoolSystem::RequireObject(source);
        if (!copy) return nullptr;
        if constexpr (std::is_same_v<T, Node>) {
            return Place(copy, space, position);
        } else {
            return Place(&copy->GetNode(), space, position);
        }
    }
    Ref<Node> Place(const Ref<Node>& copy, const Node& space, Vec3 position);
    // Back to its pool after the seconds, in real time.
    void Release(const Ref<Node>& copy, float seconds);
    void PlayLineClear(const Template<>& source, const Node& space, Vec3 position, Vec2 size);

    static inline Ref<EffectManager> instance;

    Ref<MilestoneGameplay> milestoneGameplay;
    Ref<Node> uIMilestone;
    float timeAnimMoveMilestone = 2.2f;
    std::map<GoalItemType, Sprite> itemGoalDict;
    Ref<StartTargetAdventureAnim> startTargetAdventureAnim;
    // The goal counters, where the collected gems fly.
    std::vector<Ref<UIItemTarget>> itemTargets;
    Template<TileBreakEffect> tileBreakEffect;
    Template<TileFallEffect> tileFallDownEffect;
    Template<LikeEffect> likeEffect;
    Template<> gemFlyEffect;
    Template<> confettiBlastPrefab;
    Template<> confettiDirectionalPrefab;
    Template<> flashEllow;
    Template<> flashEllowPink;
    // Where the bursts stand: over the popups.
    Ref<Node> bursts;
    // Its length times the well-done panel.
    Ref<VictoryEffect> victoryEffect;
    Ref<WelldoneEffect> welldoneEffect;
    float minX = -380;
    float maxX = 380;
    float minY = -200;
    float maxY = 500;
};

} // namespace tevrinquass
