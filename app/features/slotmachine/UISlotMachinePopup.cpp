/*
 * Runs one reveal from show to hide. Showing resets everything and starts a routine that waits for
 * the show animation and then spins the machine; the landings punch the winning cells, and the end
 * of the spin builds the celebration, which reports and hides when it completes. Hiding at any
 * point passes through the same reset and report, so the caller hears back either way.
 */
#include "app/features/slotmachine/UISlotMachinePopup.h"

#include "app/features/slotmachine/RevealCelebration.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/SoundyPlayer.h"

namespace Feature::SlotMachine {
namespace {

constexpr float LongestWaitForShow = 1;
constexpr float BetweenCells = 0.25f;
constexpr float PunchToBounce = 0.45f;

} // namespace

REGISTER_CLASS(UISlotMachinePopup);

Ref<UISlotMachinePopup> UISlotMachinePopup::Show(int winValue, Callback<> onDone) {
    return ShowWithParamsAndMethod<UISlotMachinePopup>("SlotMachinePopup", zelto::PopupShowMethod::NO_QUEUE, winValue,
                                                       std::move(onDone));
}

void UISlotMachinePopup::SetParams(int value, Callback<> onRevealed) {
    winValue = value;
    onDone = std::move(onRevealed);
}

void UISlotMachinePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("slotMachine", slotMachine);
    f.Required("effects", effects);
    f.Optional("hideDelay", hideDelay);
    f.Required("winSfx", winSfx);
}

void UISlotMachinePopup::OnShow() {
    BasePopup::OnShow();
    showDone = false;
    Rest();
    spinRoutine = StartRoutine(this, SpinWhenShown());
}

void UISlotMachinePopup::OnShowDone() {
    BasePopup::OnShowDone();
    showDone = true;
}

void UISlotMachinePopup::OnHide() {
    // The routine and the celebration are stopped before the report, so neither can go on behind a
    // hidden popup. After a finished celebration the callback has already been taken out, and
    // ReportDone finds an empty one.
    Rest();
    ReportDone();
    BasePopup::OnHide();
}

Routine UISlotMachinePopup::SpinWhenShown() {
    co_await NextFrame();
    // The wait is counted in unscaled time and gives up after a second, so a show animation that
    // never reports its end can't hold back the spin.
    for (float waited = 0; !showDone && waited < LongestWaitForShow; waited += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    slotMachine->StartSpin(winValue, {this, &UISlotMachinePopup::OnSpinResolved}, WinSfxFor(winValue),
                           {this, &UISlotMachinePopup::OnReelLanded});
}

void UISlotMachinePopup::OnReelLanded(UISlotReel& reel, int) {
    // The last win waits for the celebration.
    if (!reel.HasWin() || &reel == slotMachine->WinReel().Get()) return;
    for (const Ref<UIReelItem>& item : reel.WinItems()) {
        item->Punch(0.3f, 0.45f);
        effects->SpawnBurst(*item, RevealCelebration::Burst::Half);
    }
    reel.PulseBorder(1);
}

void UISlotMachinePopup::OnSpinResolved() {
    effects->ShowBonuses(*slotMachine);
    celebration.Kill();
    celebration = Tween::Sequence(this).ThenWait(hideDelay);
    if (slotMachine->WinReel()) {
        // The argument is evaluated first: it schedules the cells on this same sequence, and the
        // stamp then lands with the last cell's punch.
        celebration.InsertCall(ScheduleWinningCells(), this, [this] { effects->SpawnStamp(*slotMachine, winValue); });
    }
    celebration.OnComplete(this, [this] {
        ReportDone();
        Hide();
    });
}

float UISlotMachinePopup::ScheduleWinningCells() {
    float time = 0;
    for (const Ref<UISlotReel>& reel : slotMachine->WinReels()) {
        celebration.InsertCall(time, reel, [reel] { reel->PulseBorder(3); });
        for (const Ref<UIReelItem>& item : reel->WinItems()) {
            celebration.InsertCall(time, this, [this, item] {
                item->Punch(0.4f, 0.55f);
                effects->SpawnBurst(*item, RevealCelebration::Burst::Full);
            });
            celebration.InsertCall(time + PunchToBounce, item, [item] { item->DOBounce(); });
            time += BetweenCells;
        }
    }
    // Three winning cells are punched at 0, 0.25 and 0.5; time ends at 0.75, so one step is taken
    // back. This needs at least one winning cell, which the caller's check of WinReel ensures.
    return time - BetweenCells;
}

void UISlotMachinePopup::Rest() {
    spinRoutine.Stop();
    celebration.Kill();
    effects->ClearFx();
    slotMachine->PrepareIdle();
}

const Ref<zelto::SoundyPlayer>& UISlotMachinePopup::WinSfxFor(int value) const {
    // 2 gives the first sound and 5 the fourth; 50 is clamped to the fourth, and 1 to the first.
    return winSfx[Clamp(value - 2, 0, Count(winSfx) - 1)];
}

} // namespace Feature::SlotMachine
