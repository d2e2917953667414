#include "games/tilematch/streak/StreakViewController.h"

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakRules.h"

namespace Match3 {

REGISTER_CLASS(StreakViewController);

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(StreakViewController);
REGISTER_CLASS(FreezeEffectAnimation);

} // namespace Ziriz2

namespace tilematch::streak {

StreakTierView* TierViewOf(const ShellMode& mode) {
    if (mode.fork == Fork::Triple) return Match3::StreakViewController::Ins().Get();
    return Ziriz2::StreakViewController::Ins().Get();
}

using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;

void StreakTierView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlayCanvasGroup", overlayCanvasGroup);
    f.Required("moneyTier", moneyTier);
    f.Optional("centerPoint", centerPoint);
    f.Optional("inGamePoint", inGamePoint);
    f.Optional("completePoint", completePoint);
    f.Optional("failPoint", failPoint);
}

void StreakTierView::OnStart() {
    HideMoneyTier();
}

Tween StreakTierView::Fade(float alpha, float seconds) {
    return Tween::Float(this, tierAlpha, alpha, seconds, [this](float shown) {
        tierAlpha = shown;
        moneyTier->SetAlpha(shown);
    });
}

Tween StreakTierView::Overlay(float alpha, float seconds) {
    if (!overlayCanvasGroup) return Tween::Sequence(this).ThenWait(seconds);
    return Tween::Fade(overlayCanvasGroup, alpha, seconds);
}

void StreakTierView::SetOverlay(float alpha) {
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(alpha));
}

Tween StreakTierView::Nothing(const Callback<>& onComplete) {
    onComplete();
    return Tween::Sequence(this);
}

void StreakTierView::HideMoneyTier() {
    Fade(0, 1).Ease(Ease::OutCubic).Unscaled();
}

void StreakTierView::ShowMoneyTier() {
    Fade(1, 1).Ease(Ease::OutCubic).Unscaled();
}

void StreakTierView::SetMoneyTierPosition(Vec3 position) {
    moneyTier->GetNode().SetPosition(position);
}

bool StreakTierView::UpdateCurrentTierUI(bool autoChangeColor) {
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    const StreakPrizeData* rung = RungAt(prizes, StreakGameSession::currentStreak);
    if (!rung) return false;
    moneyTier->SetMoney(rung->money, rung->isHighlighted);
    if (autoChangeColor) moneyTier->SetCurrent(false, true);
    return true;
}

Tween StreakTierView::DoShowStreakTierAnimation(Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Nothing(onComplete);
    Node& tier = moneyTier->GetNode();
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    const bool special = RungAt(prizes, StreakGameSession::currentStreak)->isHighlighted;
    SetOverlay(0);
    tier.SetActive(true);
    tier.SetLocalScale(Vec3(1));
    tierAlpha = 0.8f;
    moneyTier->SetAlpha(tierAlpha);
    const Vec3 center = centerPoint ? centerPoint->Position() : tier.Position();
    const Vec3 rest = inGamePoint ? inGamePoint->Position() : tier.Position();
    return Tween::Sequence(this)
        .Then(Tween::Move(tier, center, 0.1f))
        .With(Overlay(0.7f, 0.2f))
        .With(Tween::Scale(tier, 1.4f, 0.2f).Ease(Ease::OutQuad))
        .Insert(0.05f, Fade(1, 0.2f))
        .ThenCall(this, [this] { moneyTier->PlayEffect(); })
        .Then(Tween::Scale(tier, 1.6f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(tier, 1.4f, 0.15f).Ease(Ease::OutQuad))
        .ThenCall(this,
                  [this, special] {
                      if (special) AudioOf(mode).PlayLevelCheckpoint();
                  })
        .ThenWait(1)
        .Then(Tween::Move(tier, rest, 1))
        .With(Tween::Scale(tier, 1, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this,
                  [this, onComplete] {
                      Overlay(0, 1);
                      onComplete();
                  })
        .Ease(Ease::InQuad);
}

Tween StreakTierView::DoCompleteStreakTierAnimation(Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Nothing(onComplete);
    Node& tier = moneyTier->GetNode();
    SetOverlay(0);
    tier.SetActive(true);
    tierAlpha = 1;
    moneyTier->SetAlpha(1);
    if (inGamePoint) tier.SetPosition(inGamePoint->Position());
    moneyTier->SetCurrent(false, false);
    const Vec3 presented = completePoint ? completePoint->Position() : tier.Position();
    return Tween::Sequence(this)
        .Then(Tween::Move(tier, presented, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1.5f, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this, [this] { moneyTier->PlayEffect(); })
        .Then(Tween::Scale(tier, 1.7f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(tier, 1.5f, 0.15f).Ease(Ease::OutQuad))
        .ThenWait(1)
        .ThenCall(this, [onComplete] { onComplete(); });
}

Tween StreakTierView::DoCompleteStreakTierAnimation(Vec3 completePosition, Callback<> onComplete) {
    if (!UpdateCurrentTierUI(false)) return Nothing(onComplete);
    Node& tier = moneyTier->GetNode();
    SetOverlay(0);
    tier.SetActive(true);
    tierAlpha = 1;
    moneyTier->SetAlpha(1);
    moneyTier->SetCurrent(false, true);
    return Tween::Sequence(this)
        .Then(Tween::Move(tier, completePosition, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1, 1))
        .With(Overlay(0, 0.15f))
        .ThenWait(0.2f)
        .ThenCall(this, [this, onComplete] {
            tierAlpha = 0;
            moneyTier->SetAlpha(0);
            moneyTier->GetNode().SetActive(false);
            onComplete();
        });
}

Tween StreakTierView::DoFailStreakTierAnimation(Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Nothing(onComplete);
    Node& tier = moneyTier->GetNode();
    SetOverlay(0);
    tierAlpha = 1;
    moneyTier->SetAlpha(1);
    tier.SetActive(true);
    if (failPoint) tier.SetPosition(failPoint->Position());
    return Tween::Sequence(this).ThenCall(this, [onComplete] { onComplete(); });
}

Tween StreakTierView::DoFailStreakTierAnimation(Vec3 failPosition, Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Nothing(onComplete);
    const auto prizes = StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
    // A run that reached no threshold has nothing to fall back to: the step is left out.
    const StreakPrizeData* threshold = Threshold(prizes, StreakGameSession::currentStreak);
    if (!threshold) return Nothing(onComplete);
    const int money = threshold->money;
    const bool special = threshold->isHighlighted;
    Node& tier = moneyTier->GetNode();
    SetOverlay(0);
    tier.SetActive(true);
    tierAlpha = 1;
    moneyTier->SetAlpha(1);
    tier.SetLocalScale(Vec3(1));
    const Vec3 presented = failPoint ? failPoint->Position() : tier.Position();
    return Tween::Sequence(this)
        .Then(Overlay(0.7f, 1))
        .Then(Tween::Move(tier, presented, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1.5f, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this, [this] { moneyTier->PlayEffect(); })
        .Then(Tween::Scale(tier, 1.7f, 0.15f).Ease(Ease::OutQuad))
        // With the way back down, the tier turns into the threshold kept.
        .ThenCall(this,
                  [this, money, special] {
                      moneyTier->SetClaimed(false);
                      moneyTier->SetMoney(money, special);
                      moneyTier->PlayEffect();
                  })
        .Then(Tween::Scale(tier, 1.5f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Move(tier, failPosition, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(tier, 1, 1).Ease(Ease::OutQuad))
        .With(Overlay(0, 1))
        .ThenCall(this, [this, onComplete] {
            moneyTier->GetNode().SetActive(false);
            onComplete();
        });
}

} // namespace tilematch::streak
