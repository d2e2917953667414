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
class GlowStarEffectPool : public Component {
public:
    void Describe(Fields& f) override;

    // Null while there is no pool in the scene.
    static Ref<GlowStarEffectPool> Ins() { return instance; }

    void PlayEffect(Vec3 pos);
    Ref<Node> CreateNewStar();

    const std::vector<Ref<Node>>& LsGlowStar() const { return stars; }

private:
    void OnStart() override;

    Ref<Node> glowTemplate;
    std::vector<Ref<Node>> stars;
    static inline Ref<GlowStarEffectPool> instance;
};

} // namespace Match3
