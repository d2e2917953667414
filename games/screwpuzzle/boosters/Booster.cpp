/*
 * Handles the boosters' stock, their buttons and what each one does when used. The uses here spend
 * through Consume, which saves, shows and tracks the change unless the use was free. Most effects
 * are done within Use, but the freeze lasts: FixedStep runs its countdown until StopLogic ends it,
 * or EndGame cuts it short with the stage.
 */
#include "games/screwpuzzle/boosters/Booster.h"

#include "games/screwpuzzle/boosters/BoosterBtn.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tracking/TrackingController.h"

namespace HZ {

// Null while there is no shell or no gameplay, so callers test it before use.
HZGameplay* Booster::Gameplay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager && manager->GameplayManager() ? manager->GameplayManager().Get() : nullptr;
}

// Keeps the stock in memory, the save and the listener on the same number.
void Booster::SetQuantityLeft(int value) {
    stock.quantityLeft = value;
    HZSaveData::Ins()->SetBoosterQty(boosterType, value);
    if (OnQuantityChangedAction) OnQuantityChangedAction(value);
}

void Booster::SetBtn(const Ref<BoosterBtn>& button) {
    btn = button;
    ShowByLevel();
    // Writing the saved number back looks redundant, but it loads the stock and raises the change
    // notice for the new button.
    SetQuantityLeft(HZSaveData::Ins()->GetBoosterQty(boosterType));
}

void Booster::UnbindBtn(const BoosterBtn* button) {
    // Only the bound button can unbind itself, so a late call from a replaced one leaves the new
    // binding alone.
    if (btn.Get() == button) btn = nullptr;
}

void Booster::ShowByLevel() {
    if (!btn) return;
    const HZGameplay* game = Gameplay();
    btn->GetNode().SetActive(game && game->Level() >= levelUnlocked);
}

void Booster::OnStartStage() {
    ShowByLevel();
}

void Booster::OnClick() {
    if (stock.quantityLeft <= 0) return;
    OnClickLogic();
    if (OnClickAction) OnClickAction();
}

void Booster::EndGame() {
    if (OnGameEndedAction) OnGameEndedAction();
}

void Booster::Consume() {
    // A free use ends here, with no save, no notice and no tracking.
    if (stock.Consume() == UseSource::Free) return;
    // Saved and shown as a plain stock change.
    SetQuantityLeft(stock.quantityLeft);
    TrackingController::SendBoosterUsedInMilestone(boosterType);
    TrackingController::SendBoosterUse(boosterType);
}

void Booster::Warn() {
    if (btn) btn->SetWarn(true);
}

void Booster::StopWarn() {
    if (btn) btn->SetWarn(false);
}

void Booster::AutoStopWarn() {
    const HZGameplay* game = Gameplay();
    // While time is almost up the warning stays on.
    if (!game || !game->IsTimeAlmostUp()) StopWarn();
}

void UndoBooster::Use() {
    HZGameplay* game = Gameplay();
    // The undo is tried first, so an empty stack costs the player nothing.
    if (!game || !game->Board() || !game->Board()->Undo()) return;
    Consume();
    ApplyEffect();
}

void UnscrewBooster::Use() {
    Consume();
    ApplyEffect();
}

void FreezeBooster::Use() {
    HZGameplay* game = Gameplay();
    // A refused start leaves the stock and the clock untouched.
    if (!game || !countdown.Start(game->IsTimeFreezing())) return;
    Consume();
    game->SetTimeFreezing(true);
    // Warnings go off on every booster for the freeze; StopLogic turns them back on if time is
    // still short.
    BoosterManager::Ins().DoActionToAllBooster([](Booster& booster) { booster.StopWarn(); });
    ApplyEffect();
}

void FreezeBooster::FixedStep(float dt) {
    // Raised once, on the first step.
    if (!initRaised) {
        initRaised = true;
        if (OnInitAction) OnInitAction();
    }
    HZGameplay* game = Gameplay();
    float remain = 0;
    // The remaining time is passed on only for a countdown step; an idle or held one changes
    // nothing here.
    switch (countdown.Step(dt, game && game->IsTimePausing(), &remain)) {
        case FreezeStep::Countdown:
            if (OnTimerCountdownAction) OnTimerCountdownAction(remain);
            break;
        case FreezeStep::Stop:
            StopLogic();
            break;
        case FreezeStep::Idle:
        case FreezeStep::Held:
            break;
    }
}

void FreezeBooster::StopLogic() {
    countdown.End();
    HZGameplay* game = Gameplay();
    if (game) {
        // The clock is released before the warnings are decided.
        game->SetTimeFreezing(false);
        if (game->IsTimeAlmostUp() || game->IsInDeadTime())
            BoosterManager::Ins().DoActionToAllBooster([](Booster& booster) { booster.Warn(); });
    }
    if (OnStopLogicAction) OnStopLogicAction();
}

void FreezeBooster::EndGame() {
    Booster::EndGame();
    if (!countdown.isActivating) {
        StopWarn();
        return;
    }
    // Ended with the stage, silently.
    countdown.End();
    // Unlike StopLogic, this raises no stop notice and brings no warnings back.
    if (HZGameplay* game = Gameplay()) game->SetTimeFreezing(false);
}

void HammerBooster::Use() {
    Consume();
    HZGameplay* game = Gameplay();
    if (game && game->Board()) game->Board()->Blocks().AddHammerForce(Vec2(0), pushForce, blockBreakRate);
    ApplyEffect();
}

void LightningBooster::Use() {
    Consume();
    std::vector<Vec2> positions;
    HZGameplay* game = Gameplay();
    if (game && game->Board()) {
        // The positions are copied out as plain values, so the listener does not depend on the
        // destroyed plates. The list stays empty without a board, and the listener is still
        // called.
        for (const Ref<Block>& plate : game->Board()->Blocks().DestroyRandomBlock(destroyedBlockQty))
            positions.emplace_back(plate->GetNode().Position());
    }
    ApplyEffect();
    if (OnActivate) OnActivate(positions);
}

} // namespace HZ
