/*
 * Spins a row of reels toward one planned total and reports as they land. StartSpin orders the
 * reels by their place on screen, has one plan made for all, and hands each its share with its own
 * timing. Each landing adds that share to the running total, and the landing that finds no reel
 * still spinning ends the whole spin.
 */
#include "app/features/slotmachine/UISlotMachine.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/Layout.h"

namespace Feature::SlotMachine {

REGISTER_CLASS(UISlotMachine);

void UISlotMachine::StartSpin(int winValue, Callback<> onDone, const Ref<zelto::SoundyPlayer>& winSfx,
                              Callback<UISlotReel&, int> onReelLanded) {
    // The order is read from node positions and the row height from content sizes, so the layout
    // has to be current before either is used.
    Layout::RebuildNow(GetNode());
    const Reels ordered = ReelsLeftToRight();
    winReels.clear();
    runningTotal = 0;
    if (ordered.empty()) return onDone();

    const auto plan = SlotRevealPlan::Make(winValue, Count(ordered), ordered.front()->StripCount(), Random::Effects());
    for (int i = 0; i < Count(ordered); ++i) {
        const Ref<UISlotReel> reel = ordered[i];
        const auto onLanded = [=, this, won = plan.reels[i].Sum()] {
            runningTotal += won;
            onReelLanded(*reel, std::min(runningTotal, MaxTotal));
            // A reel clears its own spin before it calls back, so the one that has just landed no
            // longer counts here.
            if (!IsSpinning()) onDone();
        };
        reel->Spin(TimingOf(i), plan.reels[i], winSfx, {this, onLanded});
        if (reel->HasWin()) winReels.push_back(reel);
    }
}

void UISlotMachine::PrepareIdle() {
    std::ranges::for_each(reels, &UISlotReel::PrepareIdle);
    winReels.clear();
}

bool UISlotMachine::IsSpinning() const {
    return std::ranges::any_of(reels, &UISlotReel::IsSpinning);
}

UISlotMachine::Reels UISlotMachine::ReelsLeftToRight() const {
    Reels ordered = reels;
    std::ranges::stable_sort(ordered, {}, [](const Ref<UISlotReel>& reel) { return reel->GetNode().Position().x; });
    return ordered;
}

void UISlotMachine::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("reels", reels);
    f.Optional("firstStopTime", firstStopTime);
    f.Optional("stopInterval", stopInterval);
    f.Optional("anticipationTime", anticipationTime);
    f.Optional("startStagger", startStagger);
}

ReelTiming UISlotMachine::TimingOf(int index) const {
    const auto place = static_cast<float>(index);
    const bool keepsSuspense = index > 0 && index == Count(reels) - 1;
    // With the default times, three reels stop at 1.3, 1.75 and 1.75 + 2.8 = 4.55 seconds. A lone
    // reel has no neighbour to wait for and stops at 1.3.
    if (!keepsSuspense) return {startStagger * place, firstStopTime + stopInterval * place};
    const float neighbourStops = firstStopTime + stopInterval * (place - 1);
    return {startStagger * place, neighbourStops + anticipationTime, neighbourStops};
}

} // namespace Feature::SlotMachine
