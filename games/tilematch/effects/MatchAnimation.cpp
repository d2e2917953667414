/*
 * Plays the merge of matched objects and the glow bursts. AnimateMatch hands its tuning values and
 * a snapshot of the objects to MergeTimeline, then turns the steps it gets back into one tween
 * sequence. The glow pool is separate: it collects the particle nodes beneath it, adds copies over
 * several frames up to the requested count, and restarts a free one for each PlayEffect.
 */
#include "games/tilematch/effects/MatchAnimation.h"

#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

namespace Match3 {

REGISTER_CLASS(MatchAnimation);
REGISTER_CLASS(GlowStarEffectPool);

void MatchAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stagger", stagger);
    f.Optional("upOffset", upOffset);
    f.Optional("leftOffset", leftOffset);
    f.Optional("rightOffset", rightOffset);
    f.Optional("moveOutDuration", moveOutDuration);
    f.Optional("moveInDuration", moveInDuration);
    f.Optional("scaleOutDuration", scaleOutDuration);
    f.Optional("scaleInDuration", scaleInDuration);
    f.Optional("scaleSize", scaleSize);
}

void MatchAnimation::AnimateMatch(const std::vector<Ref<Node>>& items, Vec3 pos, std::function<void()> onComplete) {
    tilematch::MergeSettings settings;
    settings.stagger = stagger;
    settings.upOffset = upOffset;
    settings.leftOffset = leftOffset;
    settings.rightOffset = rightOffset;
    settings.moveOutDuration = moveOutDuration;
    settings.moveInDuration = moveInDuration;
    settings.scaleOutDuration = scaleOutDuration;
    settings.scaleInDuration = scaleInDuration;
    settings.scaleSize = scaleSize;
    std::vector<tilematch::MergeObject> objects;
    for (const Ref<Node>& item : items) {
        // World position, the object's own up direction in the world, and local scale, read before
        // any tween moves it. The order follows `items`, since each step names its object by
        // index.
        objects.push_back({item->Position(), item->Rotation() * Vec3(0, 1, 0), item->LocalScale()});
    }
    Tween sequence = Tween::Sequence(this);
    for (const tilematch::MergeStep& step : tilematch::MergeTimeline(tilematch::kMatch3, objects, settings)) {
        const Ref<Node>& item = items[static_cast<size_t>(step.object)];
        const Tween part = step.kind == tilematch::MergeStep::Kind::Move
                               ? Tween::Move(item, step.target, step.duration)
                               : Tween::Scale(item, step.target, step.duration);
        // Steps are placed at their own start times, not one after another, so moves and scales
        // may overlap.
        sequence.Insert(step.at, part.Ease(step.ease));
    }
    if (onComplete) sequence.OnComplete(this, std::move(onComplete));
}

void GlowStarEffectPool::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("glowTemplate", glowTemplate);
}

void GlowStarEffectPool::OnStart() {
    instance = Get<GlowStarEffectPool>();
    for (const Ref<Particles>& effect : GetNode().GetAllInChildren<Particles>(Search::IncludeInactive)) {
        // Particles on the pool's own node are left out, or the pool would move and switch itself
        // as a star.
        if (&effect->GetNode() != &GetNode()) stars.push_back(Ref<Node>(&effect->GetNode()));
    }
}

void GlowStarEffectPool::OnUpdate() {
    // The cap spreads the cost of cloning: with 3 stars and a target of 20, the 17 missing ones
    // come as 8, 8 and 1 over three frames. A target below the present count removes nothing.
    for (int made = 0; made < kMadePerFrame && stars.size() < fillTo; ++made) CreateNewStar();
}

Ref<Node> GlowStarEffectPool::CreateNewStar() {
    const Ref<Node> star = Clone(*glowTemplate, &GetNode(), Activation::Inactive);
    stars.push_back(star);
    return star;
}

void GlowStarEffectPool::PlayEffect(Vec3 pos) {
    Ref<Node> star;
    // A star whose sparks have all died is free again, shown or not: its burst doesn't switch it off.
    for (const Ref<Node>& candidate : stars) {
        const Ref<Particles> effect = candidate ? candidate->Get<Particles>() : Ref<Particles>{};
        if (candidate && (!candidate->IsActiveSelf() || (effect && !effect->IsAlive()))) {
            star = candidate;
            break;
        }
    }
    // A burst is not held back by the fill target: when every star is busy the pool grows by one
    // at once.
    if (!star) star = CreateNewStar();
    star->SetPosition(pos);
    star->SetActive(true);
    // Played explicitly, because a reused star may still be active, and then SetActive changes
    // nothing.
    if (const Ref<Particles> effect = star->Get<Particles>()) effect->Play();
}

} // namespace Match3
