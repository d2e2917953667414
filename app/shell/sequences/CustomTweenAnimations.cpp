/*
 * Builds one timed sequence on the first play and restarts it on later ones. Enabling the
 * component plays it unless it is manual, and disabling either pauses or kills it. The sequence
 * only keeps the time: at its call step PlayAll starts the tweens together, and nothing waits for
 * them to end.
 */
#include "app/shell/sequences/CustomTweenAnimations.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(CustomTweenAnimations);

void CustomTweenAnimations::DoPlay() {
    if (tweenAnimations.empty()) return;
    if (animationSequence) return animationSequence.Restart();

    animationSequence = Tween::Sequence(this).Kept();
    if (delayOnStartAvailable) animationSequence.ThenWait(delayOnStart);
    delayOnStartAvailable = !delayOnce;
    animationSequence.ThenCall(this, [this] { PlayAll(); });
    if (!loop) return;
    // The whole sequence repeats, start delay included: with a delay of 1 and a pause of 2, passes
    // start at 1, 4 and 7 seconds.
    animationSequence.ThenWait(Random::Effects().Range(loopIntervalRange.min, loopIntervalRange.max))
        .Loops(Tween::Forever);
}

void CustomTweenAnimations::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("tweenAnimations", tweenAnimations);
    f.Optional("manual", manual);
    f.Optional("delayOnStart", delayOnStart);
    f.Optional("delayOnce", delayOnce);
    f.Optional("killOnDisable", killOnDisable);
    f.Optional("loop", loop);
    f.Optional("loopIntervalRange", loopIntervalRange);
    f.Action("DoPlay", &CustomTweenAnimations::DoPlay);
    f.Action("DoPause", &CustomTweenAnimations::DoPause);
    f.Action("DoKill", &CustomTweenAnimations::DoKill);
}

void CustomTweenAnimations::OnEnable() {
    if (!manual) DoPlay();
}

void CustomTweenAnimations::PlayAll() {
    for (const Ref<TweenAnimation>& animation : tweenAnimations) {
        if (!animation) return Log::Info("--- animation null: {}", GetNode().Name());
        animation->SetAutoPlay(false);
        animation->Restart();
    }
}
