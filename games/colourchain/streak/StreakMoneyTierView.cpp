/*
 * Draws one rung of the money ladder as six stacked layers, of which one is the current look. The
 * Set methods switch the look, at once or by a crossfade, and put the row's scale back to its
 * base, with a pulse on request for the current and gold looks. `currentGroup` holds the look
 * being shown or faded to, and it stays empty until the first switch. The flashes light a layer
 * for a moment without changing it.
 */
#include "games/colourchain/streak/StreakMoneyTierView.h"

#include "app/shell/common/GameUIManager.h"
#include "app/shell/sequences/GlimmerUI.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/colourchain/play/GameRules.h"

namespace ZMR {

REGISTER_CLASS(StreakMoneyTierView);

void StreakMoneyTierView::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("IdleGroup", IdleGroup);
    f.Required("ActiveGroup", ActiveGroup);
    f.Required("ClaimedGroup", ClaimedGroup);
    f.Required("FailGroup", FailGroup);
    f.Required("GoldGroup", GoldGroup);
    f.Required("ClaimedGoldGroup", ClaimedGoldGroup);
    f.Optional("TierCanvasGroup", TierCanvasGroup);
    // Required, and SetMoney uses it without a null check; the optional parts are tested before
    // use.
    f.Required("MoneyText", MoneyText);
    f.Optional("SafeMarks", SafeMarks);
    f.Optional("BorderParticle", BorderParticle);
    f.Optional("Shiny", Shiny);
    f.Optional("specialGradient", specialGradient);
    f.Optional("transitionDuration", transitionDuration);
    f.Optional("baseScale", baseScale);
}

void StreakMoneyTierView::OnCreate() {
    if (TierCanvasGroup) TierCanvasGroup->SetColor(Color::White());
    for (const auto& group : {IdleGroup, ClaimedGroup, FailGroup, GoldGroup, ClaimedGoldGroup}) Force(group, 0);
    Force(ActiveGroup, 1);
    // Empty on purpose although the active layer is showing: CrossfadeTo takes it as the sign of a
    // fresh row, and Look answers "Active" for it.
    currentGroup = {};
}

void StreakMoneyTierView::Force(const Ref<CanvasGroup>& group, float alpha) {
    if (!group) return;
    // A fade still running on the layer would overwrite the alpha set next. A layer at alpha 0
    // also stops taking input, so it can't block the visible one.
    Tween::Kill(group);
    group->SetColor(Color::White().WithAlpha(alpha));
    group->blocksRaycasts = alpha > 0;
    group->interactable = alpha > 0;
}

void StreakMoneyTierView::SetStateImmediate(const Ref<CanvasGroup>& target) {
    for (const auto& group : {IdleGroup, ActiveGroup, ClaimedGroup, FailGroup, GoldGroup, ClaimedGoldGroup}) {
        Force(group, group == target ? 1.0f : 0.0f);
    }
    currentGroup = target;
}

// Asking for the current look again changes nothing and lets a running fade finish. A change in
// the middle of a fade is fine: going from A to B and then to C fades B from the alpha it has
// reached, while A's own fade-out carries on. Going back to A kills that fade-out and starts a
// fade-in.
void StreakMoneyTierView::CrossfadeTo(const Ref<CanvasGroup>& target) {
    if (target == currentGroup) return;
    const auto fade = [this](const Ref<CanvasGroup>& group, float alpha) {
        if (!group) return;
        Tween::Kill(group);
        // The input flags change when the fade completes, so the outgoing layer keeps its own
        // until `transitionDuration` has passed.
        Tween::Fade(group, alpha, transitionDuration).Ease(Ease::InOutSine).OnComplete(this, [group, alpha] {
            if (!group) return;
            group->blocksRaycasts = alpha > 0;
            group->interactable = alpha > 0;
        });
    };
    // The first change from the look a row is made with fades the other layers out too.
    if (!currentGroup) {
        for (const auto& group : {IdleGroup, ActiveGroup, ClaimedGroup, FailGroup, GoldGroup, ClaimedGoldGroup}) {
            if (group != target && group && group->GetColor().a > 0) fade(group, 0);
        }
    } else {
        fade(currentGroup, 0);
    }
    fade(target, 1);
    // Set as the fade starts, not when it ends, so the next call compares with the look being
    // faded to.
    currentGroup = target;
}

void StreakMoneyTierView::Show(const Ref<CanvasGroup>& target, bool instant) {
    if (instant) {
        SetStateImmediate(target);
    } else {
        CrossfadeTo(target);
    }
}

void StreakMoneyTierView::ResetScale() {
    // A scale tween left running on the node would move the size away from the base again.
    Tween::Kill(GetNode());
    GetNode().SetLocalScale(baseScale);
}

void StreakMoneyTierView::SetIdle(bool instant) {
    StopScale();
    Show(IdleGroup, instant);
    ResetScale();
}

void StreakMoneyTierView::SetCurrent(bool scaleAnim, bool instant) {
    Show(ActiveGroup, instant);
    ResetScale();
    if (scaleAnim) RunScaleAnim(0.8f);
}

void StreakMoneyTierView::SetGold(bool scaleAnim, bool instant) {
    Show(GoldGroup, instant);
    ResetScale();
    if (scaleAnim) RunScaleAnim(0.8f);
}

void StreakMoneyTierView::SetClaimed(bool instant) {
    StopScale();
    Show(ClaimedGroup, instant);
    ResetScale();
}

void StreakMoneyTierView::SetClaimedGold(bool instant) {
    StopScale();
    Show(ClaimedGoldGroup, instant);
    ResetScale();
}

void StreakMoneyTierView::SetFail(bool instant) {
    StopScale();
    Show(FailGroup, instant);
    ResetScale();
}

void StreakMoneyTierView::RunScaleAnim(float duration) {
    // The swing has to start from the base size. With a base of 1 it runs between 1 and 1.1,
    // taking 0.8 seconds each way for the callers here.
    ResetScale();
    scaleTween = Tween::Scale(GetNode(), baseScale * 1.1f, duration).Ease(Ease::InOutSine).Yoyo();
}

// Stops the pulse without setting the size; ResetScale is what puts the base size back.
void StreakMoneyTierView::KillScale() {
    if (scaleTween.IsActive()) scaleTween.Kill();
    scaleTween = {};
}

// Returns the sequence so that the caller can chain on it, and an empty one when there is no
// layer. The layer starts from alpha 0, so fades of 0.1 and 0.2 seconds make a flash of 0.3. With
// a `fadeOut` of 0 the layer stays fully lit at the end.
Tween StreakMoneyTierView::FlashBrief(const Ref<CanvasGroup>& layer, float fadeIn, float fadeOut) {
    KillScale();
    Tween flash = Tween::Sequence(this);
    if (!layer) return flash;
    Tween::Kill(layer);
    layer->SetAlpha(0);
    flash = flash.Then(Tween::Fade(layer, 1, fadeIn));
    if (fadeOut > 0) flash = flash.Then(Tween::Fade(layer, 0, fadeOut));
    return flash;
}

Tween StreakMoneyTierView::FlashCurrentBrief(float fadeIn, float fadeOut) {
    return FlashBrief(ActiveGroup, fadeIn, fadeOut);
}

Tween StreakMoneyTierView::FlashGoldBrief(float fadeIn, float fadeOut) {
    return FlashBrief(GoldGroup, fadeIn, fadeOut);
}

void StreakMoneyTierView::SetMoney(int money, bool isSpecialTier) {
    MoneyText->SetText("$" + GameUIManager::CommaFormat(money));
    // The empty gradient clears an earlier one when a row changes from a special tier to a plain
    // one.
    MoneyText->SetGradient(isSpecialTier ? specialGradient : TextGradient{});
    if (SafeMarks) SafeMarks->SetActive(isSpecialTier);
}

// This dims the row through its own group, so the alphas of the six layers and the current look
// stay as they are.
void StreakMoneyTierView::SetAlpha(float alpha) {
    if (TierCanvasGroup) TierCanvasGroup->SetColor(Color::White().WithAlpha(alpha));
}

float StreakMoneyTierView::Alpha() const {
    // A row without the group counts as fully opaque.
    return TierCanvasGroup ? TierCanvasGroup->GetColor().a : 1.0f;
}

void StreakMoneyTierView::PlayBorderParticle() {
    if (BorderParticle) BorderParticle->Play();
}

void StreakMoneyTierView::RestartShine() {
    for (const Ref<GlimmerUI>& shine : Shiny) {
        if (shine) shine->Restart();
    }
}

std::string StreakMoneyTierView::Look() const {
    const std::pair<const Ref<CanvasGroup>*, const char*> looks[] = {
        {&IdleGroup, "Idle"}, {&ActiveGroup, "Active"}, {&ClaimedGroup, "Claimed"},
        {&FailGroup, "Fail"}, {&GoldGroup, "Gold"},     {&ClaimedGoldGroup, "ClaimedGold"}};
    for (const auto& [group, name] : looks) {
        // The second test keeps a layer that isn't set from matching an empty `currentGroup`.
        // During a crossfade the name is already that of the new look.
        if (*group == currentGroup && currentGroup) return name;
    }
    return "Active";
}

} // namespace ZMR
