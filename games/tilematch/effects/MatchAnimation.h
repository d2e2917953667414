// The triple mode's merge: three matched objects dip, rise and gather onto the centre one, which swells and vanishes
// (rules/Merge.h holds the timeline). The caller goes on with the match when it ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "games/tilematch/rules/Merge.h"

namespace Match3 {

class MatchAnimation : public Component {
public:
    void Describe(Fields& f) override;

    // `pos` is the caller's effect point, which the motion doesn't use. Other counts than three shrink one by one.
    void AnimateMatch(const std::vector<Ref<Node>>& items, Vec3 pos, std::function<void()> onComplete = {});

    float stagger = 0.3f;
    float upOffset = 1;
    Vec3 leftOffset{-0.5f, 0, 0};
    Vec3 rightOffset{0.5f, 0, 0};
    float moveOutDuration = 0.2f;
    float moveInDuration = 0.2f;
    float scaleOutDuration = 0.05f;
    float scaleInDuration = 0.1f;
    float scaleSize = 1.5f;
};

// The glow bursts of the pile: the first free one plays, and a new one is copied from the template when all are busy.
// The flat wave at a level's start lights one on every object at once, so the pool is told the most objects of a
// level and makes that many from the start, a few a frame, rather than a few more at each larger level.
class GlowStarEffectPool : public Component {
public:
    void Describe(Fields& f) override;

    // Null while there is no pool in the scene.
    static Ref<GlowStarEffectPool> Ins() { return instance; }

    void PlayEffect(Vec3 pos);
    Ref<Node> CreateNewStar();
    // The stars that the pool makes from the next frame on, kMadePerFrame at a time, until it holds `count`.
    void FillTo(std::size_t count) { fillTo = count; }

    const std::vector<Ref<Node>>& LsGlowStar() const { return stars; }

    static constexpr int kMadePerFrame = 8;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> glowTemplate;
    std::vector<Ref<Node>> stars;
    std::size_t fillTo = 0;
    static inline Ref<GlowStarEffectPool> instance;
};

} // namespace Match3
