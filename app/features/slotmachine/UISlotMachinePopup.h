// Reveals a multiplier that has already been drawn: it spins the machine, celebrates, and calls back.
#pragma once

#include <array>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

namespace zelto {
class SoundyPlayer;
}

namespace Feature::SlotMachine {

class RevealCelebration;
class UISlotMachine;
class UISlotReel;

class UISlotMachinePopup : public zelto::BasePopup {
public:
    // `onDone` is called exactly once, also when the popup is hidden early.
    static Ref<UISlotMachinePopup> Show(int winValue, Callback<> onDone);
    void SetParams(int value, Callback<> onRevealed);

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;

    Routine SpinWhenShown();
    void OnReelLanded(UISlotReel& reel, int runningTotal);
    void OnSpinResolved();
    // Returns the time of the last cell's punch.
    float ScheduleWinningCells();
    void ReportDone() { std::exchange(onDone, {})(); }
    void Rest();
    const Ref<zelto::SoundyPlayer>& WinSfxFor(int value) const;

    Ref<UISlotMachine> slotMachine;
    Ref<RevealCelebration> effects;
    // The least that the celebration lasts.
    float hideDelay = 2.2f;
    // For 2, 3, 4, and 5 or more.
    std::array<Ref<zelto::SoundyPlayer>, 4> winSfx;

    int winValue = 1;
    Callback<> onDone;
    bool showDone = false;
    RoutineHandle spinRoutine;
    Tween celebration;
};

} // namespace Feature::SlotMachine
