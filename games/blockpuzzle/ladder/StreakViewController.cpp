#include "games/blockpuzzle/ladder/StreakViewController.h"

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakTierView.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"

namespace tevrinquass {

using Feature::Streak::ThenPulse;

REGISTER_CLASS(StreakViewController);

void StreakViewController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("moneyTier", moneyTier);
    f.Optional("inGamePoint", inGamePoint);
    f.Optional("centerPoint", centerPoint);
    f.Optional("overlayCanvasGroup", overlayCanvasGroup);
    f.Optional("completePoint", completePoint);
    f.Optional("failPoint", failPoint);
}

void StreakViewController::OnCreate() {
    if (instance && instance.Get() != this) instance->GetNode().Destroy();
    instance = this;
    // Hidden until a ladder run's gameplay screen shows it: the menu's cash pill stands where it would.
    moneyTier->GetNode().SetActive(false);
    moneyTier->SetAlpha(0);
}

void StreakViewController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool StreakViewController::UpdateCurrentTierUI(bool useCurrentStep) {
    this->useCurrentStep = useCurrentStep;
    const MilestoneData* rung =
        useCurrentStep ? StreakProperty::GetCurrentMilestonData() : StreakProperty::GetPrevMilestonData();
    if (!rung) return false;
    moneyTier->SetMoney(rung->Money, rung->IsAnchorPoint);
    moneyTier->UpdateCustomSprites();
    moneyTier->SetCurrent(false, true);
    return true;
}

Tween StreakViewController::DoShowStreakTierAnimation(const Action& onComplete) {
    if (!UpdateCurrentTierUI(true)) {
        if (onComplete) onComplete();
        return Tween::Sequence(this);
    }
    Node& tier = moneyTier->GetNode();
    Tween::Kill(tier);
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    moneyTier->SetAlpha(1);
    tier.SetActive(true);
    shown = true;
    tier.SetLocalScale(1);
    const Vec3 centre = centerPoint ? centerPoint->Position() : tier.Position();
    const Vec3 home = inGamePoint ? inGamePoint->Position() : tier.Position();
    const Tween arrived =
        Tween::Sequence(this)
            .Then(Tween::Move(tier, centre, 0.15f).With(Tween::Scale(tier, 1.4f, 0.15f).Ease(Ease::OutQuad)))
            .ThenWait(0.2f);
    return ThenPulse(arrived, this, *moneyTier, {.held = 1.4f, .peak = 1.6f})
        .ThenWait(1)
        .Then(Tween::Move(tier, home, 1).With(Tween::Scale(tier, 1, 1).Ease(Ease::OutQuad)))
        .ThenWait(0.2f)
        .Ease(Ease::InQuad)
        .OnComplete(this, [this, onComplete] {
            if (overlayCanvasGroup) Tween::Fade(overlayCanvasGroup, 0, 1);
            if (onComplete) onComplete();
        });
}

// After a won level: the tier rises from its place on the screen to the popup's, grows, flashes and pulses.
Tween StreakViewController::DoCompleteStreakTierAnimation(const Action& onComplete) {
    Node& tier = moneyTier->GetNode();
    Tween::Kill(tier);
    moneyTier->SetAlpha(1);
    tier.SetActive(true);
    shown = true;
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    if (inGamePoint) tier.SetPosition(inGamePoint->Position());
    // The rung just won, which the screen's tier has already left for the next one's.
    UpdateCurrentTierUI(false);
    moneyTier->SetCurrent(false, false);
    const Vec3 to = completePoint ? Feature::Streak::RowPlace(*moneyTier, *completePoint) : tier.LocalPosition();
    // A won rung stands smaller here than in the other ladder games.
    return Feature::Streak::PresentTier(this, *moneyTier, to, {.held = 1.2f, .peak = 1.3f})
        .ThenWait(1)
        .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
        });
}

void StreakViewController::KillCompleteTierSequence() {
    completeSequence.Kill();
}

// The ladder's climb: the tier flies into the row of the rung just won, over the ladder, and is hidden there.
Tween StreakViewController::DoCompleteStreakTierAnimation(const Node& row, const Action& onComplete) {
    KillCompleteTierSequence();
    Node& tier = moneyTier->GetNode();
    Tween::Kill(tier);
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    tier.SetActive(true);
    moneyTier->SetAlpha(1);
    shown = true;
    // Its move keeps the library's own ease.
    completeSequence = moneyTier->ClimbInto(row, DefaultEase)
                           .ThenWait(0.3f)
                           .ThenCall(this,
                                     [this] {
                                         // Gone into the row: the screen shows it again at its own place.
                                         moneyTier->SetAlpha(0);
                                         shown = false;
                                     })
                           .ThenWait(0.3f)
                           .OnComplete(this, [onComplete] {
                               if (onComplete) onComplete();
                           });
    return completeSequence;
}

Tween StreakViewController::DoFailStreakTierAnimation(const Action& onComplete) {
    Node& tier = ShowTier();
    if (failPoint) tier.SetPosition(failPoint->Position());
    return Tween::Sequence(this).OnComplete(this, [onComplete] {
        if (onComplete) onComplete();
    });
}

Tween StreakViewController::DoFailStreakTierAnimation(Vec3 position, const Action& onComplete) {
    // The paid rung is the one of the run as it stands when the loss is shown.
    std::optional<Feature::Streak::PaidRung> paid;
    if (const MilestoneData* rung = StreakProperty::GetCurrentCheckPointBelow(false)) {
        paid = Feature::Streak::PaidRung{rung->Money, rung->IsAnchorPoint};
    }
    Node& tier = ShowTier();
    tier.SetLocalScale(1);
    const Vec3 place = failPoint ? Feature::Streak::RowPlace(*moneyTier, *failPoint) : tier.LocalPosition();
    return Feature::Streak::PresentLoss(this, *moneyTier, overlayCanvasGroup, place, position, paid)
        .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
        });
}

Node& StreakViewController::ShowTier() {
    Node& tier = moneyTier->GetNode();
    Tween::Kill(tier);
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    moneyTier->SetAlpha(1);
    tier.SetActive(true);
    shown = true;
    return tier;
}

void StreakViewController::HideMoneyTier() {
    shown = false;
    moneyTier->DOFade(0, 1);
}

void StreakViewController::ShowMoneyTier() {
    shown = true;
    moneyTier->DOFade(1, 1);
}

void StreakViewController::EnableMoneyTier() {
    shown = true;
    const bool waking = !moneyTier->GetNode().IsActiveSelf();
    moneyTier->GetNode().SetActive(true);
    // The row sets its own idle look when it first wakes: the rung goes on it again after that.
    if (waking) UpdateCurrentTierUI(useCurrentStep);
    moneyTier->SetAlpha(1);
}

void StreakViewController::SetMoneyTierPosition(Vec3 position) {
    moneyTier->GetNode().SetPosition(position);
}

Vec3 StreakViewController::PlaceOver(const Node& point) const {
    return Canvas::MatchPosition(point, moneyTier->GetNode());
}

void StreakViewController::ResetMoneyTierPosition() {
    moneyTier->GetNode().SetLocalScale(1);
    if (inGamePoint) moneyTier->GetNode().SetPosition(inGamePoint->Position());
}

} // namespace tevrinquass
