// The controller's part in the undo booster, which buys back the last opening.
#include "app/shell/common/RemoteConfigDefine.h"
#include "framework/core/collections/ListExt.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/board/Reshuffle.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/phases/ShowMoneyBarPhase.h"
#include "games/deal/topup/CaseDoubleTrigger.h"

namespace {

// The case comes back open, so that the player sees the value return, and then shuts.
Routine BringBack(Ref<CaseInGame> opened, Vec3 boardScale) {
    opened->ResetCase();
    opened->SetIndex(opened->caseIndex);
    opened->DoOpen();
    co_await Seconds(0.6f);
    Tween::Scale(opened, boardScale, 0.5f);
    co_await Seconds(1);
    opened->DoClose();
    co_await Seconds(0.55f);
}

// The player has seen that value, so it moves; but never into a case whose value a tip has told.
void HideValueAmong(CaseInGame& seen, const GameManager::Cases& others) {
    const Ref<CaseInGame> partner =
        ListExt::Random(ListExt::FindAll(others, [](const Ref<CaseInGame>& each) { return !each->tipped; }));
    if (!partner) return;
    const int value = seen.money;
    seen.SetMoney(partner->money, false);
    partner->SetMoney(value, false);
}

} // namespace

bool GameManager::BoosterUndoEnabled() {
    return zelto::RemoteConfig::GetInt(RemoteConfigDefine::BoosterUndoEnabled, 1) == 1;
}

bool GameManager::CanUndo() const {
    return lastOpen && lastOpen->openedCase && !hasUsedUndo && !isUndoInProgress && BoosterUndoEnabled();
}

void GameManager::DoUndo() {
    if (CanUndo()) StartRoutine(this, Undo(*lastOpen));
}

Routine GameManager::Undo(LastOpenSnapshot opening) {
    // What a help has marked is about to move.
    helpSystemManager->EndHelpInUse();
    isUndoInProgress = true;
    CaseDoubleTrigger::HideOffered();
    canPick = false;
    currentSelectCase = opening.openedCase;
    Cases shuffled = ClosedCases();
    opening.moneyBarPhase->Restore(*opening.moneyBarObject);
    opening.openedCase->SetMoney(opening.money, true);
    co_await BringBack(opening.openedCase, caseScale);

    opening.openedCase->SetMoneyShown(false);
    HideValueAmong(*opening.openedCase, shuffled);
    shuffled.push_back(opening.openedCase);
    co_await C_DoShuffleAnim(shuffled);
    co_await Seconds(0.3f);

    lastOpen.reset();
    isUndoInProgress = false;
    hasUsedUndo = true;
    round = std::max(round - 1, 0);
    CaseDoubleTrigger::ShowOffered();
    ChangePhase(Phase::CaseSelectionPhase, Leaving::StaysShown);
}
