/*
 * Chains the tweens into one sequence that waits out each tween's duration before going on to the
 * next.
 */
#include "app/shell/sequences/TweenAnimationSequence.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(TweenAnimationSequence);

void TweenAnimationSequence::DoPlay() {
    if (tweenAnimations.empty()) return;
    animationSequence = Tween::Sequence(this);
    for (const Ref<TweenAnimation>& animation : tweenAnimations) {
        animation->SetAutoPlay(false);
        // The interval comes before the first tween too: at 0.1, with durations of 0.3 and 0.5,
        // they start at 0.1 and 0.5 seconds.
        animationSequence.ThenWait(interval)
            .ThenCall(animation, [animation] { animation->Restart(); })
            .ThenWait(animation->Duration());
    }
}

void TweenAnimationSequence::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("tweenAnimations", tweenAnimations);
    f.Optional("manual", manual);
    f.Optional("interval", interval);
    f.Action("DoPlay", &TweenAnimationSequence::DoPlay);
}

void TweenAnimationSequence::OnEnable() {
    if (!manual) DoPlay();
}
