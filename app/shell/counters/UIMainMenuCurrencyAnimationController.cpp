/*
 * Puts a won amount into the label and triggers the animator, whose clip events then call the
 * actions registered in Describe. Play keeps the two callbacks that the start and complete actions
 * raise later. Removing the text shrinks the label's width to 0, with its size fitter switched off
 * meanwhile.
 */
#include "app/shell/counters/UIMainMenuCurrencyAnimationController.h"

#include "engine/core/text/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/SizeFitter.h"

REGISTER_CLASS(UIMainMenuCurrencyAnimationController);

void UIMainMenuCurrencyAnimationController::Play(int money, Callback<> started, Callback<> completed) {
    // The last amount may still be shrinking away, and would take this one with it.
    Tween::Kill(moneyText);
    moneyText->SetText(GroupThousands(money));
    FitText(true);
    // Both callbacks are in place before the trigger, so the clip's events find those of this
    // call. A further Play replaces them.
    onStart = std::move(started);
    onComplete = std::move(completed);
    animator->SetTrigger("play");
}

void UIMainMenuCurrencyAnimationController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("animator", animator);
    f.Required("moneyText", moneyText);
    f.Optional("highlightParticle", highlightParticle);
    f.Optional("removeTextDuration", removeTextDuration);
    f.Action("OnStart", &UIMainMenuCurrencyAnimationController::RaiseStart);
    f.Action("PlayParticle", &UIMainMenuCurrencyAnimationController::PlayParticle);
    f.Action("PlayRemoveText", &UIMainMenuCurrencyAnimationController::PlayRemoveText);
    f.Action("OnComplete", &UIMainMenuCurrencyAnimationController::RaiseComplete);
}

void UIMainMenuCurrencyAnimationController::OnCreate() {
    if (!animator) animator = Get<Animator>();
}

void UIMainMenuCurrencyAnimationController::PlayParticle() {
    if (highlightParticle) highlightParticle->Restart();
}

void UIMainMenuCurrencyAnimationController::PlayRemoveText() {
    Tween::Kill(moneyText);
    // A fitter left on would size the label to its text and work against the shrinking width.
    FitText(false);
    const Ref<Node> rect = &moneyText->GetNode();
    // The height is read again at each step, so only the width is driven.
    const auto setWidth = [rect](float width) { rect->SetSize({width, rect->Size().y}); };
    Tween::Float(moneyText, rect->Size().x, 0, removeTextDuration, setWidth)
        .Ease(Ease::OutCubic)
        .OnComplete(this, [this] {
            // The text is emptied before fitting resumes; otherwise the fitter would bring the old
            // amount back at full width.
            moneyText->SetText("");
            FitText(true);
        });
}

void UIMainMenuCurrencyAnimationController::FitText(bool fit) const {
    if (const Ref<SizeFitter> fitter = moneyText->Get<SizeFitter>()) fitter->SetEnabled(fit);
}
