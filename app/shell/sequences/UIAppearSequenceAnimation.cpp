/*
 * Shrinks its nodes to nothing on enabling, then scales them up to 1 in list order, with an
 * optional punch after each. ResetUI has to come before DoPlay for the pop to show, since DoPlay
 * doesn't shrink the nodes itself. When manual is set the nodes stay hidden until something calls
 * DoPlay.
 */
#include "app/shell/sequences/UIAppearSequenceAnimation.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIAppearSequenceAnimation);

void UIAppearSequenceAnimation::ResetUI() {
    for (const Ref<Node>& node : nodes) node->SetLocalScale(0);
}

void UIAppearSequenceAnimation::DoPlay() {
    if (nodes.empty()) return;
    animationSequence = Tween::Sequence(this).ThenWait(delayOnStart);
    for (const Ref<Node>& node : nodes) {
        // Each node waits for the one before to finish: at the default 0.1 and 0.3, without delay
        // or punch, they start at 0.1, 0.5 and 0.9 seconds.
        animationSequence.ThenWait(interval).Then(Tween::Scale(node, 1, appearDuration));
        if (!punch) continue;
        animationSequence.Then(
            Tween::PunchScale(node, punchScale, punchDuration, {.vibrato = punchCount}).Ease(punchEase));
    }
}

void UIAppearSequenceAnimation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("nodes", nodes);
    f.Optional("manual", manual);
    f.Optional("delayOnStart", delayOnStart);
    f.Optional("interval", interval);
    f.Optional("appearDuration", appearDuration);
    f.Optional("punch", punch);
    f.Optional("punchDuration", punchDuration);
    f.Optional("punchScale", punchScale);
    f.Optional("punchCount", punchCount);
    f.Optional("punchEase", punchEase);
    f.Action("ResetUI", &UIAppearSequenceAnimation::ResetUI);
    f.Action("DoPlay", &UIAppearSequenceAnimation::DoPlay);
}

void UIAppearSequenceAnimation::OnEnable() {
    ResetUI();
    if (!manual) DoPlay();
}
