/*
 * Plays the mode's visual effects: the bursts of a win, goal gems flying to their counters, tile
 * breaks and line sweeps, plus milestone and board-glow animations that it hands on to other
 * components. Pooled copies are taken, placed, sized and started, then given back by Release after
 * a fixed time, while a gem is given back when its flight ends. OnCreate sets the shared instance
 * and fills the goal icons, which the gem flight looks up.
 */
#include "games/blockpuzzle/board/EffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/core/pools/PoolSystem.h"
#include "games/blockpuzzle/board/CoroutineExt.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/effects/BoardGlow.h"
#include "games/blockpuzzle/effects/IconEffects.h"
#include "games/blockpuzzle/effects/StartTargetAdventureAnim.h"
#include "games/blockpuzzle/effects/TileEffects.h"
#include "games/blockpuzzle/effects/UIItemTarget.h"
#include "games/blockpuzzle/effects/VictoryEffect.h"
#include "games/blockpuzzle/effects/WelldoneEffect.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/rules/Bezier.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"

namespace tevrinquass {

REGISTER_CLASS(EffectManager);

void EffectManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("milestoneGameplay", milestoneGameplay);
    f.Optional("uIMilestone", uIMilestone);
    f.Optional("timeAnimMoveMilestone", timeAnimMoveMilestone);
    f.Optional("startTargetAdventureAnim", startTargetAdventureAnim);
    f.Optional("itemTargets", itemTargets);
    f.Optional("tileBreakEffect", tileBreakEffect);
    f.Optional("tileFallDownEffect", tileFallDownEffect);
    f.Optional("likeEffect", likeEffect);
    f.Optional("gemFlyEffect", gemFlyEffect);
    f.Optional("confettiBlastPrefab", confettiBlastPrefab);
    f.Optional("confettiDirectionalPrefab", confettiDirectionalPrefab);
    f.Optional("flashEllow", flashEllow);
    f.Optional("flashEllowPink", flashEllowPink);
    f.Optional("bursts", bursts);
    f.Optional("victoryEffect", victoryEffect);
    f.Optional("welldoneEffect", welldoneEffect);
    f.Optional("minX", minX);
    f.Optional("maxX", maxX);
    f.Optional("minY", minY);
    f.Optional("maxY", maxY);
}

void EffectManager::OnCreate() {
    instance = this;
    EffectPoolInstalling();
    // A frame later, once the panel has built its rows.
    CoroutineExt::WaitOneFrame(*this, [this] { EnableMilestone(false); });
    if (startTargetAdventureAnim) startTargetAdventureAnim->GetNode().SetActive(false);
}

void EffectManager::OnStart() {
    if (victoryEffect) victoryEffect->GetNode().SetActive(false);
    if (welldoneEffect) welldoneEffect->GetNode().SetActive(false);
}

void EffectManager::HightLightBoard(bool isCombo) {
    if (const Ref<BoardGlow> glow = BoardGlow::Ins()) glow->HightLightBoard(isCombo);
}

void EffectManager::StartComboBoard() {
    if (const Ref<BoardGlow> glow = BoardGlow::Ins()) glow->StartComboBoard();
}

void EffectManager::EndComboBoard() {
    if (const Ref<BoardGlow> glow = BoardGlow::Ins()) glow->EndComboBoard();
}

void EffectManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void EffectManager::EnableMilestone(bool enable) {
    if (milestoneGameplay) milestoneGameplay->GetNode().SetActive(enable);
}

void EffectManager::UpdateMilestone() {
    if (const Ref<StreakViewController> tier = StreakViewController::Ins()) tier->UpdateCurrentTierUI(true);
}

Tween EffectManager::PlayAnimMoveMilestone() {
    const Ref<StreakViewController> tier = StreakViewController::Ins();
    if (!tier) {
        Log::Info("StreakView null !!!!!");
        // An empty sequence instead of nothing lets the caller chain further steps whether or not
        // the view exists.
        return Tween::Sequence(this);
    }
    Log::Info("StreakView no null nhe !!!!!");
    return tier->DoShowStreakTierAnimation(nullptr);
}

void EffectManager::UpdatePosMilestoneMoving() {
    const Ref<StreakViewController> tier = StreakViewController::Ins();
    if (!tier || !uIMilestone) return;
    // The position is set before the tier is enabled, so it does not show at its old place first.
    tier->SetMoneyTierPosition(uIMilestone->Position());
    tier->EnableMoneyTier();
}

// Rebuilds the table of goal icons. Without a configuration it stays empty, and goal counters then
// change with no gem in flight. If a type is listed twice, the later icon wins.
void EffectManager::EffectPoolInstalling() {
    itemGoalDict.clear();
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!config || !config->TileColorConfig) return;
    for (const TileGoalItem& item : config->TileColorConfig->TileGoalItems) itemGoalDict[item.GoalItemType] = item.Icon;
}

Tween EffectManager::PlayAnimMoneyAdventure() {
    if (!milestoneGameplay) return Tween::Sequence(this);
    // The panel is hidden from the first frame on, so it has to be switched on before its
    // animation starts.
    EnableMilestone(true);
    return milestoneGameplay->StartAdventure();
}

void EffectManager::PlayAnimStartTarget(const TargetData* targetData) {
    if (!startTargetAdventureAnim) return;
    startTargetAdventureAnim->GetNode().SetActive(true);
    startTargetAdventureAnim->StartAnim(targetData);
}

// Starts the win's steps on real time, so a changed time scale does not stretch them. If the
// victory effect lasts 2 s, the bursts start at 0.2 s and the well-done effect at 2.3 s.
void EffectManager::WinAdventure(const TargetData& targetData) {
    const float victorySeconds = victoryEffect ? victoryEffect->GetTime() : VictoryEffect::GetTime();
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->PlayAnimVictory();
    Tween::Delay(this, 0.2f, [this] {
        SpawnFlash();
        SpawnConfetti();
    }).Unscaled();
    // The target is copied into the callback, since the caller's reference may be gone by the time
    // the delay ends.
    Tween::Delay(this, victorySeconds + 0.3f, [targetData] {
        if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->PlayWellDone(targetData);
    }).Unscaled();
}

void EffectManager::SpawnFlash() {
    // The waits between bursts are game time, unlike the steps of the win.
    Tween routine = Tween::Sequence(this);
    // Each burst is followed by a wait of 0.3 s, so the third one comes 0.6 s after the first.
    for (int i = 0; i < burstCount; ++i) {
        routine = routine.ThenCall(this, [this] { SpawnBurst(flashEllow, flashEllowPink, 40); }).ThenWait(0.3f);
    }
}

void EffectManager::SpawnConfetti() {
    // A sequence of its own, so the confetti runs alongside the flashes rather than after them.
    Tween routine = Tween::Sequence(this);
    for (int i = 0; i < burstCount; ++i) {
        routine = routine.ThenCall(this, [this] { SpawnBurst(confettiBlastPrefab, confettiDirectionalPrefab, 60); })
                      .ThenWait(0.3f);
    }
}

// Moves a position from the canvas of `space` to the one the copy lives on, by way of screen
// coordinates. The copy has to be parented first, because the way back from the screen is worked
// out for the copy's own node.
Ref<Node> EffectManager::Place(const Ref<Node>& copy, const Node& space, Vec3 position) {
    copy->SetParent(this->GetNode(), Keep::LocalPose);
    copy->SetPosition(Canvas::ScreenToWorld(*copy, Canvas::WorldToScreen(space, position)));
    return copy;
}

void EffectManager::Release(const Ref<Node>& copy, float seconds) {
    if (!copy) return;
    // Real time, whatever the game's time scale; nothing else gives the copy back.
    Tween::Delay(this, seconds, [copy] {
        // Tested again here because the copy may have been destroyed during the delay.
        if (copy) zelto::PoolSystem::ReturnObject(copy);
    }).Unscaled();
}

// Flies a gem from a cleared tile to the counter of its goal type, which takes the new count only
// when the gem lands. Without a counter of that type nothing happens.
void EffectManager::PlayAnimGoalItemFly(Vec3 position, GoalItemType goalItemType, int newCount) {
    Ref<UIItemTarget> target;
    for (const Ref<UIItemTarget>& counter : itemTargets) {
        if (counter && counter->GoalItemType == goalItemType) {
            target = counter;
            break;
        }
    }
    if (!target) return;
    const auto icon = itemGoalDict.find(goalItemType);
    const Ref<Node> gem = icon != itemGoalDict.end() ? zelto::PoolSystem::RequireObject(gemFlyEffect) : Ref<Node>();
    // With no icon or no gem to fly, the counter is updated at once so that the new count is not
    // lost.
    if (!gem) return target->SetTargetCountAnim(newCount);
    gem->SetParent(GetNode(), Keep::LocalPose);
    if (const Ref<Image> image = gem->Get<Image>()) image->SetSprite(icon->second);
    // The position is set before the anchored x is read below, as that x decides which way the
    // path bends.
    gem->SetPosition(position);
    gem->SetLocalRotation(glm::angleAxis(0.0f, Vec3(0, 0, 1)));
    gem->SetLocalScale(0);
    // World units: the dip is 3 down and 2 to the side that the gem started on.
    const float side = gem->AnchoredPosition().x < 0 ? -2.0f : 2.0f;
    const Vec3 p0 = position;
    const Vec3 p3 = target->GetNode().Position();
    // For a gem that starts at (4, 0) right of the centre with its counter at (0, 10), the control
    // points are (6, -3) and (4, 2): it dips outwards before it climbs.
    const Vec3 p1 = p0 + Vec3(side, -3, 0);
    const Vec3 p2 = (p0 + p3) * 0.5f + Vec3(side, -3, 0);
    const auto fly = [gem, p0, p1, p2, p3](float e) {
        const Vec3 at = CalculateBezier(p0, p1, p2, p3, e);
        gem->SetPosition(at);
        // The heading comes from a point slightly further along the curve. At the end that point
        // is the gem's own, the difference is zero, and the test below keeps the last angle
        // instead of snapping to 0.
        const Vec3 d = CalculateBezier(p0, p1, p2, p3, std::min(e + 0.01f, 1.0f)) - at;
        if (glm::dot(d, d) > 0.0001f) {
            // The tilt is held within 45 degrees either way, so a gem that flies straight up, at
            // 90 degrees, leans by 45 only.
            const float angle = std::clamp(glm::degrees(std::atan2(d.y, d.x)), -45.0f, 45.0f);
            gem->SetLocalRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1)));
        }
        // A smooth step takes the scale from 1 down to 0.7; halfway, at 0.5, it is 0.85.
        const float c = std::clamp(e, 0.0f, 1.0f);
        gem->SetLocalScale(1 - 0.3f * (3 * c * c - 2 * c * c * c));
    };
    // The gem pops up in 0.15 s, rests for 0.1 s and flies for 0.6 s, so the counter changes 0.85
    // s after the start.
    Tween::Sequence(gem)
        .Then(Tween::Scale(gem, 1, 0.15f).Ease(Ease::OutBack))
        .ThenWait(0.1f)
        .Then(Tween::Float(gem, 0, 1, 0.6f, fly).Ease(Ease::InCubic))
        .ThenCall(App, [gem, target, newCount] {
            // The two are tested apart, so a counter that has gone does not keep the gem from
            // returning to the pool.
            if (target) target->SetTargetCountAnim(newCount);
            if (gem) zelto::PoolSystem::ReturnObject(gem);
        });
}

void EffectManager::RequireBreakTile(const Sprite& sprite, const Node& space, Vec3 position, Vec2 size) {
    const Ref<Node> copy = Take(tileFallDownEffect, space, position);
    if (!copy) return;
    copy->SetSize(size);
    // The effect starts from the copy's own position, already converted to this canvas, not from
    // the `position` passed in. The template has to carry a TileFallEffect, as the result of Get
    // is used untested.
    copy->Get<TileFallEffect>()->Init(sprite, Vec3(1, 1, 0), copy->Position());
    Release(copy, fallSeconds);
}

// Plays two effects for one tile: the break and, through the sprite overload, the falling tile.
// The second plays even when no copy can be had for the first.
void EffectManager::RequireBreakTile(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size) {
    if (const Ref<Node> copy = Take(tileBreakEffect, space, position)) {
        copy->SetSize(size);
        copy->Get<TileBreakEffect>()->Init(tileColor.TileBreak, Vec3(1, 1, 0), breakSeconds, copy->Position());
        Release(copy, breakSeconds);
    }
    RequireBreakTile(tileColor.Tile, space, position, size);
}

void EffectManager::RequireLikeEffect(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size) {
    const Ref<Node> copy = Take(likeEffect, space, position);
    if (!copy) return;
    copy->SetSize(size);
    copy->Get<LikeEffect>()->Init(tileColor, Vec3(0.9f, 0.9f, 0), copy->Position());
    Release(copy, likeSeconds);
}

// Shared by the row and column sweeps, which differ only in the template they take from the tile's
// colour. The copy is stretched to the given size, so callers pass the size of the whole sweep.
void EffectManager::PlayLineClear(const Template<>& source, const Node& space, Vec3 position, Vec2 size) {
    const Ref<Node> copy = Take(source, space, position);
    if (!copy) return;
    copy->SetSize(size);
    Release(copy, sweepSeconds);
}

void EffectManager::PlayRowClearEffect(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size) {
    PlayLineClear(tileColor.FinishFXHorizontal, space, position, size);
}

void EffectManager::PlayColumnClearEffect(const TileColor& tileColor, const Node& space, Vec3 position, Vec2 size) {
    PlayLineClear(tileColor.FinishFXVertical, space, position, size);
}

void EffectManager::SpawnBurst(const Template<>& first, const Template<>& second, float scale) {
    // Either of the two looks, even odds, at a random place of the burst area.
    const Template<>& source = Random::Effects().Range(0, 2) == 1 ? first : second;
    const Ref<Node> copy = zelto::PoolSystem::RequireObject(source);
    if (!copy) return;
    // Without a burst holder the copy goes under this manager's node. The random position is
    // local, so it is set after the parent.
    copy->SetParent(bursts ? bursts : Ref<Node>(&GetNode()), Keep::LocalPose);
    copy->SetLocalPosition({Random::Effects().Range(minX, maxX), Random::Effects().Range(minY, maxY), 10});
    // A scale of 60 means the template's own size: confetti comes at 1, the flashes at 40 / 60,
    // about 0.67.
    copy->SetLocalScale(scale / 60.0f);
    if (const Ref<Particles> particles = copy->Get<Particles>()) particles->Play();
    // The copy goes back after 2 s of real time, even if the game's time is slowed and the
    // particles have not finished.
    Release(copy, 2);
}

} // namespace tevrinquass
