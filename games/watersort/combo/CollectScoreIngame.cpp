/*
 * Turns each combo hit into icons that fly to the counter and add their points on landing. The
 * combo's update event leads to OnCollectScore, which splits the points, and a routine then
 * launches the icons one by one. The number shown therefore trails the combo until the last icon
 * has landed and bumped. SetScoreInit and AddScore both rewrite the label, which keeps it equal to
 * currentScore.
 */
#include "games/watersort/combo/CollectScoreIngame.h"

#include <algorithm>

#include "engine/core/async/Waits.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/pools/PoolSystem.h"
#include "games/watersort/combo/ComboSystem.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/sound/WaterSortSound.h"

namespace CoreKavo {

REGISTER_CLASS(CollectScoreIngame);

void CollectScoreIngame::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("scoreText", scoreText);
    f.Optional("toFly", toFly);
    f.Optional("scorePrefab", scorePrefab);
    f.Optional("flyDuration", flyDuration);
    f.Optional("curveHeight", curveHeight);
    f.Optional("spawnDelay", spawnDelay);
    f.Optional("flyEase", flyEase);
    f.Optional("bumpScale", bumpScale);
    f.Optional("bumpDuration", bumpDuration);
    f.Optional("bumpEase", bumpEase);
    f.Optional("maxFlyCount", maxFlyCount);
    f.Optional("currentScore", currentScore);
}

void CollectScoreIngame::OnStart() {
    // Done before the manager is looked up, so the label shows its number even without one.
    RefreshText();
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    manager->Combo().OnComboReset.Add(this, [this] { SetScoreInit(0); });
    manager->Combo().OnComboUpdated.Add(this, &CollectScoreIngame::OnComboUpdated);
    subscribed = true;
}

void CollectScoreIngame::OnDestroy() {
    // Without a subscription there is nothing to remove. The manager is looked up again because it
    // may be gone by now.
    if (!subscribed) return;
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->Combo().OnComboReset.Remove(this);
        manager->Combo().OnComboUpdated.Remove(this);
    }
}

void CollectScoreIngame::OnComboUpdated(const ComboRuntimeData& data) {
    // The keep-alive timer's steps carry no point to fly from.
    if (!data.flyFrom || !data.tier) return;
    OnCollectScore(static_cast<int>(data.tier->scorePerHit), data.flyFrom->Position());
}

// The shares always add up to the total. For 47 points and at most 20 icons, 20 fly with 2 points
// each and 7 are left for the last, which carries 9. For 5 points, 5 icons carry 1 each. Limiting
// the count to the total keeps every share at 1 or more.
CollectScoreIngame::Split CollectScoreIngame::SplitScore(int totalScore, int maxFlyCount) {
    if (totalScore <= 0 || maxFlyCount <= 0) return {};
    const int count = std::min(totalScore, maxFlyCount);
    return {.flyCount = count, .scorePerFly = totalScore / count, .remainder = totalScore % count};
}

void CollectScoreIngame::OnCollectScore(int totalScore, Vec3 fromWorld) {
    const Split split = SplitScore(totalScore, maxFlyCount);
    if (split.flyCount == 0) return;
    StartRoutine(this, Spawn(split, fromWorld));
}

Routine CollectScoreIngame::Spawn(Split split, Vec3 fromWorld) {
    for (int i = 0; i < split.flyCount; ++i) {
        FlyOne(split.scorePerFly + (i + 1 == split.flyCount ? split.remainder : 0), fromWorld);
        // Waits only between icons, not after the last: 20 icons at the default 0.1 s leave over
        // 1.9 s.
        if (i + 1 < split.flyCount) co_await Seconds(spawnDelay);
    }
}

void CollectScoreIngame::FlyOne(int points, Vec3 fromWorld) {
    if (!scorePrefab || !toFly) {
        // With nothing to show or nowhere to fly, the points still count, at once.
        AddScore(points);
        return;
    }
    const Ref<Node> icon = zelto::PoolSystem::RequireObject(scorePrefab);
    icon->SetParent(GetNode());
    icon->SetPosition(fromWorld);
    icon->SetActive(true);
    icon->SetLocalScale(1);
    const Vec3 target = toFly->Position();
    Vec3 middle = (fromWorld + target) * 0.5f;
    // Bends the path through a point below the middle of the straight line; a negative curveHeight
    // would bend it upwards.
    middle.y -= curveHeight;
    Tween::Path(*icon, {middle, target}, flyDuration).Ease(flyEase).OnComplete(this, [this, icon, points] {
        WaterSortSound::PlaySfx("one_coin_collect_sfx");
        // Each landing bumps on its own: killing an earlier bump would drop its points.
        Tween::Scale(*toFly, bumpScale, bumpDuration)
            .Ease(bumpEase)
            .Then(Tween::Scale(*toFly, 1, 0.8f * bumpDuration))
            .OnComplete(this, [this, icon, points] {
                // Points count only after both halves of the bump: 0.12 s up and 0.096 s back with
                // the defaults. The icon goes back to the pool here, once nothing uses it any
                // more.
                AddScore(points);
                if (icon) zelto::PoolSystem::ReturnObject(icon);
            });
    });
}

void CollectScoreIngame::SetScoreInit(int value) {
    currentScore = value;
    RefreshText();
}

void CollectScoreIngame::AddScore(int value) {
    currentScore += value;
    RefreshText();
}

void CollectScoreIngame::RefreshText() {
    if (scoreText) scoreText->SetText(std::to_string(currentScore));
}

} // namespace CoreKavo
