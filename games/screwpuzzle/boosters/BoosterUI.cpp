/*
 * Plays what the player sees and hears of a booster, and holds the stage still while that lasts.
 * Each view fills in its booster's callbacks, which then lead to its click, effect, stock and end
 * handlers. Effects that take time pause the timer or lock the buttons through Hold and give both
 * back through Release. Release also raises a generation number that delayed calls compare, so a
 * call left over from an ended stage does nothing in the next.
 */
#include "games/screwpuzzle/boosters/BoosterUI.h"

#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/boosters/Booster.h"
#include "games/screwpuzzle/boosters/BoosterBtn.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/boosters/BoosterRow.h"
#include "games/screwpuzzle/effects/HZParticleManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/gameplay/InputManager.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

namespace {

// Null when there is no manager or no gameplay, so callers check the result each time.
HZGameplay* Gameplay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager && manager->GameplayManager() ? manager->GameplayManager().Get() : nullptr;
}

bool IsShort() {
    const HZGameplay* game = Gameplay();
    return game && (game->IsInDeadTime() || game->IsTimeAlmostUp());
}

} // namespace

// The callbacks capture this view and replace any set before, so a booster has one view, which
// must live as long as they can be called. The button is looked up at each call because it is
// bound later and may change.
BoosterUI::BoosterUI(Booster& booster, std::string sfx) : booster(booster), sfx(std::move(sfx)) {
    booster.OnGameEndedAction = [this] { EndGame(); };
    booster.OnClickAction = [this] { OnClick(); };
    booster.OnApplyEffectAction = [this] { OnApplyEffect(); };
    booster.OnQuantityChangedAction = [this](int value) {
        if (BoosterBtn* button = Button()) button->SetQuantity(value);
    };
}

BoosterBtn* BoosterUI::Button() const {
    return booster.Btn().Get();
}

void BoosterUI::OnApplyEffect() {
    OnApplyEffectCore();
    if (!sfx.empty()) SoundManager::PlaySound(sfx);
}

// The two flags make repeated calls harmless: Hold(true, false) followed by Hold(true, true)
// pauses once and locks once. One Release then balances both, which the shared lock count relies
// on.
void BoosterUI::Hold(bool timer, bool lock) {
    if (timer && !holdingTimer) {
        holdingTimer = true;
        if (HZGameplay* game = Gameplay()) game->PauseTime();
    }
    if (lock && !locking) {
        locking = true;
        BoosterManager::Ins().LockAll();
    }
}

// Even with nothing held, this cancels the pending delayed calls by changing the generation. Each
// flag is cleared before the call it guards, so a nested Release cannot resume or unlock twice.
void BoosterUI::Release() {
    ++generation;
    if (holdingTimer) {
        holdingTimer = false;
        if (HZGameplay* game = Gameplay()) game->ResumeTime();
    }
    if (locking) {
        locking = false;
        BoosterManager::Ins().UnlockAll();
    }
}

// The call runs only if no Release came in between. Scheduled at generation 4, it is dropped once
// Release has made it 5.
void BoosterUI::AfterSeconds(float seconds, std::function<void()> after) {
    const int at = generation;
    Tool::Ins()->CooldownBySec(seconds, [this, at, after = std::move(after)] {
        if (generation == at) after();
    });
}

// The same rule as AfterSeconds, with the delay counted in ticks.
void BoosterUI::AfterFrames(int frames, std::function<void()> after) {
    const int at = generation;
    Tool::Ins()->CooldownByTick(frames, [this, at, after = std::move(after)] {
        if (generation == at) after();
    });
}

// Changes nothing unless time is short. When the unscrew button is lifted and the caller asks for
// the exception, all boosters stop warning, the unscrew included; otherwise all of them warn.
void BoosterUI::WarnAllWhenShort(bool exceptHighlighted) {
    if (!IsShort()) return;
    const Booster* unscrew = BoosterManager::Ins().GetBooster(BoosterType::UNSCREW);
    const bool highlighted = unscrew && unscrew->Btn() && unscrew->Btn()->IsHighlighted();
    BoosterManager::Ins().DoActionToAllBooster([&](Booster& each) {
        if (exceptHighlighted && highlighted) {
            each.StopWarn();
        } else {
            each.Warn();
        }
    });
}

void UndoBoosterUI::OnApplyEffectCore() {
    Hold(true, true);
    HZParticleManager::PlayUndoParticle();
    BoosterManager::Ins().OnTurnOnCompleted(BoosterType::UNDO);
    // If the stage ends within this second, EndGame releases the hold and stops the particle, and
    // this call is dropped.
    AfterSeconds(1, [this] {
        Release();
        HZParticleManager::StopUndoParticle();
    });
}

void UndoBoosterUI::EndGame() {
    // Asked before Release, which ends the hold; afterwards there would be no telling whether the
    // undo was still playing.
    if (IsHolding()) HZParticleManager::StopUndoParticle();
    Release();
}

// A first click arms the picking of a screw and a second one calls it off. Nothing is spent here;
// the use is taken when a screw is tapped.
void UnscrewBoosterUI::OnClick() {
    const Ref<HZManager> manager = HZManager::Ins();
    const Ref<InputManager> input = manager ? manager->GetInputManager() : Ref<InputManager>();
    if (!input) return;
    input->ToggleInputMode();
    // Read back after the toggle, so the highlight follows the input's real mode.
    const bool armed = input->Mode() == InputMode::DESTROY_SCREW;
    if (BoosterBtn* button = Button()) button->SetHighlight(armed);
    // This is a toggle as well, so it must flip together with the input mode, or screws and input
    // would disagree about whether picking is on.
    if (const HZGameplay* game = Gameplay(); game && game->Board()) game->Board()->Screws().ToggleScrewInteractMode();
    if (armed) BoosterManager::Ins().OnTurnOnCompleted(BoosterType::UNSCREW);
    // Warnings pause while the player picks a screw.
    WarnAllWhenShort(true);
}

// The buttons are locked for a second while the timer keeps running. Warnings return after that,
// if time is still short.
void UnscrewBoosterUI::OnApplyEffectCore() {
    if (BoosterBtn* button = Button()) button->SetHighlight(false);
    Hold(false, true);
    AfterSeconds(1, [this] {
        Release();
        WarnAllWhenShort(false);
    });
}

void UnscrewBoosterUI::EndGame() {
    // The stage can end while the player is still picking, with the button lifted and nothing
    // held.
    if (BoosterBtn* button = Button()) button->SetHighlight(false);
    Release();
}

// The booster passed in must be a FreezeBooster, as the cast is not checked. The lambdas refer to
// the booster itself, not to a local, so they stay valid after the constructor returns.
FreezeBoosterUI::FreezeBoosterUI(Booster& booster, std::string sfx) : BoosterUI(booster, std::move(sfx)) {
    auto& freeze = static_cast<FreezeBooster&>(booster);
    freeze.OnInitAction = [&freeze] {
        Tool::Ins()->CooldownBySec(0.1f, [&freeze] {
            if (const Ref<BoosterRow> row = BoosterRow::Ins()) row->InitFreezeSlider(freeze.EffectTime());
        });
    };
    freeze.OnTimerCountdownAction = [](float remain) {
        if (const Ref<BoosterRow> row = BoosterRow::Ins()) row->SetFreezeSlider(remain);
    };
    freeze.OnStopLogicAction = [] {
        HZParticleManager::StopFreeze();
        if (const Ref<BoosterRow> row = BoosterRow::Ins()) row->ShowFreezeSlider(false);
    };
}

// Takes no hold: the buttons stay usable during a freeze. The slider is hidden by
// OnStopLogicAction when the freeze runs out, or by EndGame.
void FreezeBoosterUI::OnApplyEffectCore() {
    HZParticleManager::PlayFreeze();
    if (const Ref<BoosterRow> row = BoosterRow::Ins()) row->ShowFreezeSlider(true);
    BoosterManager::Ins().OnTurnOnCompleted(BoosterType::FREEZE);
}

void FreezeBoosterUI::EndGame() {
    HZParticleManager::StopFreezeImmediate();
    if (const Ref<BoosterRow> row = BoosterRow::Ins()) row->ShowFreezeSlider(false);
    Release();
}

// The use is spent when the hammer lands, not at the click. The timer and the buttons are held
// during the strike and released just before Use; without a row there is no strike and it lands at
// once.
void HammerBoosterUI::OnClick() {
    Hold(true, true);
    BoosterManager::Ins().OnTurnOnCompleted(BoosterType::HAMMER);
    const Ref<BoosterRow> row = BoosterRow::Ins();
    auto land = [this] {
        // The stage may have ended during the strike: then the hold is gone and nothing is spent.
        if (!IsHolding()) return;
        Release();
        booster.Use();
        HZParticleManager::PlayHammer();
    };
    if (!row) return land();
    // The strike is timed by the row and not by AfterSeconds, so it needs its own generation
    // check. Without it, a strike from an ended stage could land during a new hold.
    const int at = Generation();
    row->PlayHammerStrike([this, at, land] {
        if (at == Generation()) land();
    });
}

void HammerBoosterUI::OnApplyEffectCore() {
    if (const Ref<BoosterRow> row = BoosterRow::Ins()) row->PlayHammerHaptic();
}

LightningBoosterUI::LightningBoosterUI(Booster& booster, std::string sfx) : BoosterUI(booster, std::move(sfx)) {
    static_cast<LightningBooster&>(booster).OnActivate = [this](const std::vector<Vec2>& positions) {
        OnActivate(positions);
    };
}

void LightningBoosterUI::OnApplyEffectCore() {
    BoosterManager::Ins().OnTurnOnCompleted(BoosterType::LIGHTNING);
}

// Called with the points of the plates already destroyed; the hold lasts until the last bolt has
// finished.
void LightningBoosterUI::OnActivate(const std::vector<Vec2>& positions) {
    Hold(true, true);
    // With nothing left to hit no bolt plays, and nothing else would end the hold.
    if (positions.empty()) return Release();
    // Shared because the bolts' callbacks outlive this function. With two plates it goes 2, 1, 0,
    // and the bolt that brings it to 0 releases the hold, unless a Release came first.
    auto left = std::make_shared<int>(static_cast<int>(positions.size()));
    const int at = Generation();
    for (const Vec2& position : positions) {
        HZParticleManager::PlayLightning(position, [this, left, at] {
            if (--*left == 0 && at == Generation()) Release();
        });
    }
}

} // namespace HZ
