/*
 * Registers the pair garden's butterflies and their pools, and releases the sun spray. Each pool's
 * OnStart sets its own instance and gathers the butterflies already placed below it, inactive ones
 * included. Match then gives every butterfly of a spray its start through PerformEffect, which
 * resets a used one completely before activating it.
 */
#include "games/tilematch/effects/PairScreenButterflies.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"

namespace Ziriz2::Butterfly {

REGISTER_CLASS(UIButterflyEffect);
REGISTER_CLASS(UIButterflyEffectPool);
REGISTER_CLASS(UISunButterflyEffect);
REGISTER_CLASS(UISunButterflyEffectPool);

void UIButterflyEffectPool::OnStart() {
    instance = Get<UIButterflyEffectPool>();
    lsButterfly = GetNode().GetAllInChildren<Match3::Butterfly::UIButterflyEffect>(Search::IncludeInactive);
}

void UISunButterflyEffect::PerformEffect(Vec2 pos) {
    const Ref<Canvas> canvas = Canvas::RootOf(GetNode());
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    RandomStream& random = Random::Effects();
    lifeTime = 0;
    const Vec2 spread(static_cast<float>(random.Range(-50, 50)), static_cast<float>(random.Range(-50, 50)));
    // The point and the spread are both in pixels, so both are divided by the canvas scale: at
    // scale 2, point (400, 200) with spread (50, -20) lands at (225, 90).
    GetNode().SetAnchoredPosition(pos / k + spread / k);
    const Vec2 way(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    // A draw of nought both ways has no direction: it keeps to straight up.
    des = glm::length(way) > 0 ? glm::normalize(way) * 1000.0f : Vec2(0, 1000);
    GetNode().SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
    GetNode().SetLocalScale(0);
    SetImageAlpha(1);
    GetNode().SetActive(true);
}

void UISunButterflyEffectPool::OnStart() {
    instance = Get<UISunButterflyEffectPool>();
    lsSunButterfly = GetNode().GetAllInChildren<Match3::Butterfly::UISunButterflyEffect>(Search::IncludeInactive);
}

void UISunButterflyEffectPool::Match(Vec2 pos) {
    // The free ones are collected before any is released, since PerformEffect activates them. With
    // 8 free, those 8 fly first and 12 are created.
    std::vector<Ref<Match3::Butterfly::UISunButterflyEffect>> free;
    for (const Ref<Match3::Butterfly::UISunButterflyEffect>& each : lsSunButterfly) {
        if (each && !each->GetNode().IsActiveSelf()) free.push_back(each);
    }
    for (int i = 0; i < kCount; ++i) {
        const Ref<Match3::Butterfly::UISunButterflyEffect> butterfly =
            i < static_cast<int>(free.size()) ? free[static_cast<size_t>(i)] : CreateNewSunButterfly();
        butterfly->PerformEffect(pos);
    }
}

} // namespace Ziriz2::Butterfly
