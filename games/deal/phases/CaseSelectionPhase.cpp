/*
 * Keeps the board up while the player picks cases, and fades it out before switching it off. Hide
 * leaves the switching off to a delayed tween, which ShowBoard cancels if the board is needed
 * again. A pick plays its animation, and a hint's shuffle if one is due, before ShowACasePhase
 * gets the case. In the undo window a countdown runs over the board and leads to the banker's
 * call.
 */
#include "games/deal/phases/CaseSelectionPhase.h"

#include "app/shell/ads/AdsManager.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/dialogs/CountdownPopup.h"
#include "games/deal/screens/InGameView.h"
#include "games/deal/sound/SoundPlayerManager.h"
#include "games/deal/topup/CaseDoubleTrigger.h"

namespace {

constexpr int UndoWindowSeconds = 5;
// A board that comes back within this time only has to fade in.
constexpr float LingerSeconds = 5;

void ForEachBoardCase(void (CaseInGame::*action)()) {
    const GameManager& game = *GameManager::Ins();
    for (const Ref<CaseInGame>& each : game.CurrentCaseList()) {
        // The own case has left the board, so it doesn't fade with the others.
        if (each != game.pickUPCase) (*each.*action)();
    }
}

} // namespace

REGISTER_CLASS(CaseSelectionPhase);

void CaseSelectionPhase::OnRegistered() {
    Game().onPickACase.Add(this, &CaseSelectionPhase::PickACase);
}

void CaseSelectionPhase::Show() {
    Sounds().PlayBgMusic(GameDefine::BGMusicPhase::InGame);
    const char* line = Game().Is16Cases() ? "MC_Round" : "MC_24Round";
    Sounds().PlayAndDuckSfx(fmt::format("{}{}", line, Game().round + 1), SoundPlayerManager::Others::LeavePlaying);
    ShowBoard();
}

void CaseSelectionPhase::ShowWithParams(const PhaseParams& params) {
    if (!IsUndoWindow(params)) return Show();
    GameBroker::IngameView()->HideHost();
    HandleUndoWindow();
    Sounds().PlayBgMusic(GameDefine::BGMusicPhase::InGame);
    ShowBoard();
}

void CaseSelectionPhase::Hide() {
    ForEachBoardCase(&CaseInGame::DoFadeOut);
    CaseDoubleTrigger::HideOffered();
    casesFadedOut = true;
    // Restarts the wait, so that an earlier Hide can't switch the board off before this one's time
    // is up.
    deactivateTween.Kill();
    deactivateTween = Tween::Delay(this, LingerSeconds, [this] { GamePhase::Hide(); });
}

void CaseSelectionPhase::ShowBoard() {
    // Comes before the early return, or a pending switch-off would later take away a board that is
    // in use.
    deactivateTween.Kill();
    if (GetNode().IsActiveSelf() && !casesFadedOut) return;
    casesFadedOut = false;
    GamePhase::Show();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::CaseSelection);
    ForEachBoardCase(&CaseInGame::DoFadeIn);
    CaseDoubleTrigger::ShowOffered();
}

void CaseSelectionPhase::HandleUndoWindow() {
    // Requested here too, because ShowBoard returns before its own request when the board is still
    // up.
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::CaseSelection);
    const auto onUndoWindowExpired = [] { Game().ChangePhase(Phase::PhoneCallPhase, Leaving::Hides); };
    CountdownPopup::Show("TXT_BANK_OFFER_IN", UndoWindowSeconds, {Game().GameOwner(), onUndoWindowExpired});
}

void CaseSelectionPhase::PickACase(Ref<CaseInGame> picked) {
    // That help takes the tap itself.
    if (Game().currentUseHelpType == HelpType::MarketManipulation) return;
    Sounds().PlayAndDuckSfx(fmt::format("MC_Number{}", picked->caseIndex), SoundPlayerManager::Others::Stop);
    StartRoutine(this, TakeToOpening(picked));
}

Routine CaseSelectionPhase::TakeToOpening(Ref<CaseInGame> picked) {
    co_await picked->DOPickupAnim();
    if (Game().isShowingHint) co_await Game().DoShuffleAfterHint();
    Game().ChangePhase(Phase::ShowACasePhase, Leaving::Hides, picked);
}
