/*
 * Drives two decorations: an endless tween on a node's anchored position, and a list of particle
 * effects of which one is played per call. The scroll begins when the component starts, and
 * StartLoop can begin it afresh. The effects are reached through the named actions, and an entry
 * without a particle plays nothing.
 */
#include "games/watersort/widgets/DecorEffects.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(UIBackgroundPatternLooper);
REGISTER_CLASS(AnimatorParticleControl);

void UIBackgroundPatternLooper::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("startPosition", startPosition);
    f.Optional("moveOffset", moveOffset);
    f.Optional("moveDuration", moveDuration);
    f.Optional("easeType", easeType);
}

void UIBackgroundPatternLooper::StartLoop() {
    // A repeated call must end the running tween first, or two endless ones would move the same
    // node.
    tweenMove.Kill();
    GetNode().SetAnchoredPosition(startPosition);
    // Each pass jumps back to the start: by default x runs from 0 to 100 in 2 seconds, then begins
    // at 0 again.
    tweenMove = Tween::AnchorMove(GetNode(), startPosition + moveOffset, moveDuration)
                    .Ease(easeType)
                    .Loops(Tween::Forever, LoopKind::Restart);
}

Ref<Image> UIBackgroundPatternLooper::PatternMain() {
    if (!imgMain) imgMain = Get<Image>();
    return imgMain;
}

void AnimatorParticleControl::Entry::Describe(Fields& f) {
    f.Optional("index", index);
    f.Optional("particle", particle);
}

void AnimatorParticleControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("data", data);
    // What an animation's events call.
    f.Action("Play", static_cast<void (AnimatorParticleControl::*)(int)>(&AnimatorParticleControl::Play));
    // Play is overloaded, so the cast picks the version to bind, and the one without an index gets
    // its own name.
    f.Action("PlayFirst", static_cast<void (AnimatorParticleControl::*)()>(&AnimatorParticleControl::Play));
    f.Action("PlayRandom", &AnimatorParticleControl::PlayRandom);
}

void AnimatorParticleControl::Play(int index) {
    for (const Entry& entry : data) {
        if (entry.index != index) continue;
        if (entry.particle) entry.particle->Play();
        // Stops at the first match even when its particle is null, so a later entry with the same
        // index is not tried.
        return;
    }
}

void AnimatorParticleControl::Play() {
    if (!data.empty() && data.front().particle) data.front().particle->Play();
}

void AnimatorParticleControl::PlayRandom() {
    if (data.empty()) return;
    // Relies on Range leaving out its upper end: 3 entries give an index from 0 to 2.
    const Entry& entry = data[static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(data.size())))];
    if (entry.particle) entry.particle->Play();
}

} // namespace CoreKavo
