/*
 * Picks the closed cases that glow, and keeps the button in step with phase changes, swaps and
 * picks. A click passes to the base class, which shows the ad and calls Hint_Action once it has
 * been completed. That marks the hint as used in GameManager and locks the button until
 * RefreshState works its state out anew.
 */
#include "games/deal/boosters/HintController.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/topup/CaseDoubleTrigger.h"

namespace {

GameManager::Cases HintedCases(GameManager::Cases closed, bool richest) {
    if (richest) {
        ListExt::SortDesc(closed, &CaseInGame::money);
    } else {
        ListExt::SortAsc(closed, &CaseInGame::money);
    }
    // Half is rounded down but is at least one: 7 closed cases light 3, and a single one lights
    // itself.
    return ListExt::SubList(closed, 0, std::max(Count(closed) / 2, 1));
}

// Subscribing and unsubscribing both go through this list, so an event added here is covered in
// both.
auto PickEvents(GameManager& game) {
    return std::array{&game.onPickACase, &game.onPickMineCase, &game.on24PickMineCase};
}

} // namespace

REGISTER_CLASS(HintController);

void HintController::OnEnable() {
    HintControllerBase::OnEnable();
    GameManager& game = *GameManager::Ins();
    game.onChangePhase.Add(this, &HintController::RefreshState);
    game.onCasesSwapped.Add(this, &HintController::RefreshState);
    for (auto* onPick : PickEvents(game)) onPick->Add(this, &HintController::UserClickedCaseHandle);
}

void HintController::OnDisable() {
    HintControllerBase::OnDisable();
    const Ref<GameManager> game = GameManager::Ins();
    if (!game) return;
    game->onChangePhase.Remove(this);
    game->onCasesSwapped.Remove(this);
    for (auto* onPick : PickEvents(*game)) onPick->Remove(this);
}

void HintController::Hint_Click() {
    // Tested before the base class starts an ad, so a click that can give no hint costs the player
    // none.
    if (hintUsable && GameManager::Ins()->CanUseHint()) HintControllerBase::Hint_Click();
}

void HintController::Hint_Action() {
    GameManager& game = *GameManager::Ins();
    const bool isOwnPick = game.currentPhase == Phase::PickACasePhase;
    game.hasUsedHint = game.isShowingHint = true;
    hintUsable = false;
    CaseDoubleTrigger::HideOffered();
    hintTextObj->SetActive(isOwnPick);
    for (const Ref<CaseInGame>& hinted : HintedCases(game.ClosedCases(), isOwnPick)) hinted->SetGlow(true);
}

void HintController::RefreshState() {
    const GameManager& game = *GameManager::Ins();
    hintObj->SetActive(game.IsOnCaseScreen() && GameManager::BoosterHintEnabled());
    // Separate from visibility: a button that is shown may still be unusable, for instance while a
    // hint is glowing.
    hintUsable = game.IsOnCaseScreen() && game.CanUseHint() && !game.isShowingHint;
    // The player may have left the game instead of picking.
    hintTextObj->SetActive(false);
}

void HintController::UserClickedCaseHandle() {
    hintTextObj->SetActive(false);
    // The button stays away until the next phase change or swap runs RefreshState.
    hintObj->SetActive(false);
}
