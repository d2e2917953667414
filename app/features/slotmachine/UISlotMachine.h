// A row of reels that stop one after another on a staged combination, the last after a long wait.
#pragma once

#include "app/features/slotmachine/UISlotReel.h"

namespace Feature::SlotMachine {

class UISlotMachine : public Component {
public:
    using Reels = std::vector<Ref<UISlotReel>>;

    // `onReelLanded` is told what the reels add up to so far.
    void StartSpin(int winValue, Callback<> onDone, const Ref<zelto::SoundyPlayer>& winSfx,
                   Callback<UISlotReel&, int> onReelLanded);
    // Stops a spin, which then never reports.
    void PrepareIdle();
    bool IsSpinning() const;

    Reels ReelsLeftToRight() const;
    // From left to right.
    const Reels& WinReels() const { return winReels; }
    Ref<UISlotReel> WinReel() const { return winReels.empty() ? nullptr : winReels.back(); }

    void Describe(Fields& f) override;

private:
    ReelTiming TimingOf(int index) const;

    Reels reels;
    float firstStopTime = 1.3f;
    float stopInterval = 0.45f;
    float anticipationTime = 2.8f;
    float startStagger = 0.06f;

    Reels winReels;
    int runningTotal = 0;
};

} // namespace Feature::SlotMachine
