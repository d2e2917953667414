/*
 * Lets the player trade their case for the last closed one, then moves the game on. OnShow finds
 * that case and starts the picture; either button ends in Answer, which hides the dialog and
 * starts SwapFor or KeepOwnCase. Both finish in Conclude, which speaks a line and changes the
 * phase.
 */
#include "games/deal/dialogs/SwapCaseDialog.h"

#include "app/shell/ads/AdsManager.h"
#include "app/shell/common/RemoteConfigDefine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/dialogs/SwapCaseUI.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

// Gives null unless exactly one case is still closed.
Ref<CaseInGame> GetFinalCase() {
    const GameManager::Cases closed = GameManager::Ins()->ClosedCases();
    if (closed.size() == 1) return closed.front();
    Log::Error("Get final case error");
    return nullptr;
}

// In a player's first games a swap never loses, unless a tip has already told them that it will.
void ProtectNewPlayer(CaseInGame& own, CaseInGame& other) {
    // The limit is inclusive: with the default of 3, a gameCount of 3 is still covered and 4 is
    // not.
    const bool isNew =
        zelto::RemoteConfig::GetInt(RemoteConfigDefine::SwapProtectGames, 3) >= UserSaveData::Ins()->gameCount;
    // The amounts trade places before the cases do. With 100 in the own case and 5 in the other,
    // the other then holds 100, and that is what the player receives.
    if (isNew && !other.tipped && other.money < own.money) std::swap(own.money, other.money);
}

Tween TakePlaceOf(const Ref<CaseInGame>& moving, const Node& place) {
    return Tween::Move(moving, place.Position(), 0.5f).Then(Tween::Scale(moving, place.LocalScale(), 0.5f));
}

// The line is kept as a bare pointer across the wait, so it has to outlive the routine, as the
// string literals passed here do.
Routine Conclude(const char* line) {
    GameManager::Ins()->caseSwappedDone = true;
    co_await SoundPlayerManager::Ins()->Say(line);
    GameManager::Ins()->ChangePhase(Phase::CaseSelectionPhase, Leaving::StaysShown);
}

// Takes the reference by value, so the routine holds its own copy after the dialog is gone.
Routine SwapFor(Ref<CaseInGame> other) {
    GameManager& game = *GameManager::Ins();
    const Ref<CaseInGame> own = game.pickUPCase;
    Log::Error("pickUpCase money: {}", own->money);
    ProtectNewPlayer(*own, *other);
    game.Detach(other);
    // Both tweens are created before the wait, and both take equally long, so waiting for the
    // second covers the first.
    TakePlaceOf(other, own->GetNode());
    co_await TakePlaceOf(own, other->GetNode());

    own->SetOwnLook(false);
    other->SetOwnLook(true);
    game.pickUPCase = other;
    // Has to follow ProtectNewPlayer, which may have changed the amount.
    game.DecidePrize(other->money);
    Log::Error("pickUpCase money after swapping: {}", other->money);
    co_await Conclude("ASwap");
}

Routine KeepOwnCase() {
    co_await UnscaledSeconds(0.5f);
    Log::Error("pickUpCase money: {}", GameManager::Ins()->pickUPCase->money);
    co_await Conclude("ANoSwap");
}

} // namespace

REGISTER_CLASS(SwapCaseDialog);

void SwapCaseDialog::Show() {
    // Ties the dialog to the game that asked; OnShow and Answer do nothing for one that has ended.
    BasePopup::Show<SwapCaseDialog>("SwapCase")->game = GameManager::Ins()->GameOwner();
}

void SwapCaseDialog::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("swapCaseUI", swapCaseUI);
    f.Action("OnClickYesButton", &SwapCaseDialog::OnClickYesButton);
    f.Action("OnClickNoButton", &SwapCaseDialog::OnClickNoButton);
}

void SwapCaseDialog::OnShow() {
    BasePopup::OnShow();
    // It may have waited in the queue behind the dialog by which the player left.
    if (!game.IsAlive()) return Hide();
    AdsManager::Ins()->HideAll();
    finalCase = GetFinalCase();
    // Without a final case there is nothing to swap, so the game goes on as if the player had said
    // no.
    if (!finalCase) return Answer(false);
    swapCaseUI->ShowCaseAnim(GameManager::Ins()->pickUPCase->caseIndex, finalCase->caseIndex);
}

void SwapCaseDialog::OnShowDone() {
    BasePopup::OnShowDone();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::SwapCase);
}

void SwapCaseDialog::OnHide() {
    BasePopup::OnHide();
    swapCaseUI->HideCaseAnim();
}

void SwapCaseDialog::Answer(bool swap) {
    // Only the first answer counts, even if both buttons are tapped before the dialog has gone.
    if (std::exchange(answered, true) || !game.IsAlive()) return;
    Hide();
    // The controller's routine, since it outlasts this dialog.
    StartRoutine(GameManager::Ins().Get(), swap ? SwapFor(finalCase) : KeepOwnCase());
}
