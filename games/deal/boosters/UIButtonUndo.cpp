/*
 * Offers an undo in exchange for a rewarded ad and keeps the button in step with the game. Phase
 * changes and swaps lead to RefreshState, which decides whether an undo is usable and whether to
 * pulse. A tap pauses the countdown while the ad runs; then either the reward performs the undo
 * and cancels the countdown, or a cancelled ad resumes it.
 */
#include "games/deal/boosters/UIButtonUndo.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/deal/GameManager.h"
#include "games/deal/dialogs/CountdownPopup.h"

REGISTER_CLASS(UIButtonUndo);

void UIButtonUndo::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("rewardAdsButton", rewardAdsButton);
    f.Required("availableNode", availableNode);
    f.Optional("pulseTarget", pulseTarget);
    f.Optional("pulseScale", pulseScale);
    f.Optional("pulseDuration", pulseDuration);
    f.Optional("adsPlacementName", adsPlacementName);
}

void UIButtonUndo::OnCreate() {
    if (!pulseTarget) pulseTarget = &GetNode();
    rewardAdsButton->action = rewardAdsButton->adsPlacementName = adsPlacementName;
    rewardAdsButton->onAdsRewarded.Add(this, &UIButtonUndo::OnClickUndo);
    rewardAdsButton->onAdsCanceled.Add(this, &UIButtonUndo::OnUndoAdCanceled);
    rewardAdsButton->Get<Button>()->onClick.Add(this, &UIButtonUndo::OnUndoTapped);
}

void UIButtonUndo::OnEnable() {
    GameManager::Ins()->onChangePhase.Add(this, &UIButtonUndo::RefreshState);
    GameManager::Ins()->onPickACase.Add(this, &UIButtonUndo::ForceHide);
    GameManager::Ins()->onCasesSwapped.Add(this, &UIButtonUndo::RefreshState);
    RefreshState();
}

// The game manager may already be gone at this point, so it is checked before the handlers are
// removed.
void UIButtonUndo::OnDisable() {
    StopPulse();
    const Ref<GameManager> game = GameManager::Ins();
    if (!game) return;
    game->onChangePhase.Remove(this);
    game->onPickACase.Remove(this);
    game->onCasesSwapped.Remove(this);
}

void UIButtonUndo::RefreshState() {
    const GameManager& game = *GameManager::Ins();
    const bool onCases = game.currentPhase == Phase::CaseSelectionPhase || game.currentPhase == Phase::PickACasePhase;
    // The node shows in both case phases, a wider condition than isUsable, which also needs
    // something to undo.
    availableNode->SetActive(onCases && GameManager::BoosterUndoEnabled());
    // In the final reveal the row that holds it is hidden.
    isUsable = game.currentPhase == Phase::CaseSelectionPhase && game.CanUndo();
    // lastOpen is read only once isUsable holds.
    if (isUsable && game.IsTopValueMoney(game.lastOpen->money)) {
        StartPulse();
    } else {
        StopPulse();
    }
}

// Leaves the node visible; the undo merely stays unusable until the next RefreshState.
void UIButtonUndo::ForceHide() {
    isUsable = false;
    StopPulse();
}

void UIButtonUndo::StartPulse() {
    // Repeated refreshes must not restart a pulse that is already running.
    if (pulseTween) return;
    pulseTarget->SetLocalScale(1);
    pulseTween = Tween::Scale(pulseTarget, pulseScale, pulseDuration).Ease(Ease::InOutSine).Yoyo();
}

void UIButtonUndo::StopPulse() {
    pulseTween.Kill();
    // The tween can be killed at any point of its swing, so the scale is put back by hand.
    pulseTarget->SetLocalScale(1);
}

void UIButtonUndo::OnUndoTapped() {
    if (CountdownPopup::IsCounting() && GameManager::Ins()->CanUndo()) CountdownPopup::Ins()->Pause();
}

void UIButtonUndo::OnUndoAdCanceled() {
    if (const Ref<CountdownPopup> countdown = CountdownPopup::Ins()) countdown->Resume();
}

void UIButtonUndo::OnClickUndo() {
    GameManager& game = *GameManager::Ins();
    // The state is checked again, since it may have changed between the tap and the reward.
    if (!isUsable || !game.CanUndo()) return;
    // Cancelled before the undo, so that the countdown's end callback can't fire for a move that
    // was taken back.
    if (const Ref<CountdownPopup> countdown = CountdownPopup::Ins()) countdown->CancelCountdown();
    game.DoUndo();
    RefreshState();
}
