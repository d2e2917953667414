// Two small questions of a running ladder. The save popup ("StreakSave_ZMR") asks whether to give a level up, showing
// the rung being played and the checkpoint that a loss would pay. The continue popup ("StreakContinue_ZMR") offers a
// saved run, with its rung and its checkpoint.
#pragma once

#include <functional>

#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Label;
} // namespace engine

namespace ZMR {

class StreakMoneyTierView;

class StreakSavePopup : public BasePopupExt {
public:
    static constexpr const char* Name = "StreakSave_ZMR";

    static Ref<StreakSavePopup> Show(std::function<void()> onContinue, std::function<void()> onGiveUp);

    void Describe(Fields& f) override;
    void OnContinueBtnClick();
    void OnGiveUpClick();

private:
    void OnStart() override;
    void OnWillHide() override;

    Ref<StreakMoneyTierView> thresholdTier;
    Ref<Label> currentValue;
    Ref<Node> continueBtn;
    Ref<Node> giveUpBtn;
    std::function<void()> onContinue;
    std::function<void()> onGiveUp;
    bool answered = false;
};

class StreakContinuePopup : public BasePopupExt {
public:
    static constexpr const char* Name = "StreakContinue_ZMR";

    static Ref<StreakContinuePopup> Show(std::function<void()> onContinue, std::function<void()> onStop);

    void Describe(Fields& f) override;
    void OnContinueBtnClick();
    void OnStopBtnClick();

private:
    void OnStart() override;
    void OnHide() override;

    Ref<StreakMoneyTierView> checkpointTier;
    Ref<StreakMoneyTierView> currentTier;
    std::function<void()> onContinue;
    std::function<void()> onStop;
    bool answered = false;
};

} // namespace ZMR
