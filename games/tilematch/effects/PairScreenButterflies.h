// The garden's two bursts over the level's view, at a screen point in pixels: a small flight of two or three
// butterflies that steer up and away, and a sun spray of twenty that scatter from around the point in every
// direction. They fly as the triple mode's do; the spray is the garden's own. Each pool has its own instance.
#pragma once

#include "games/tilematch/effects/Butterfly.h"

namespace Ziriz2::Butterfly {

class UIButterflyEffect : public Match3::Butterfly::UIButterflyEffect {};

class UIButterflyEffectPool : public Match3::Butterfly::UIButterflyEffectPool {
public:
    static Ref<UIButterflyEffectPool> Ins() { return instance; }

private:
    void OnStart() override;
    static inline Ref<UIButterflyEffectPool> instance;
};

class UISunButterflyEffect : public Match3::Butterfly::UISunButterflyEffect {
public:
    // Released within 50 pixels of `pos`, turned any way, steering towards a point 1000 units off in a random
    // direction.
    void PerformEffect(Vec2 pos) override;
};

class UISunButterflyEffectPool : public Match3::Butterfly::UISunButterflyEffectPool {
public:
    static constexpr int kCount = 20;
    static Ref<UISunButterflyEffectPool> Ins() { return instance; }
    // Twenty: the free ones in list order, then new ones.
    void Match(Vec2 pos) override;

private:
    void OnStart() override;
    static inline Ref<UISunButterflyEffectPool> instance;
};

} // namespace Ziriz2::Butterfly
