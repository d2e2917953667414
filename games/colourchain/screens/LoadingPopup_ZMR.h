// The colour chain's loading screen ("Loading_ZMR"): a bar that fills over the given time, then the popup goes and its
// callback runs. There is one at a time: a show while one is up gives it the new time, and its callback runs after
// the first caller's. A show of no time runs the callback at once and shows nothing. Entering from the hub greets.
#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "games/colourchain/popups/BasePopupExt.h"

namespace Ziriz2 {
class UIOtherProgressBar;
} // namespace Ziriz2

namespace ZMR {

class LoadingPopup_ZMR : public BasePopupExt {
public:
    static constexpr const char* Name = "Loading_ZMR";

    static Ref<LoadingPopup_ZMR> Show(bool enterFromDeal, float duration, Callback<> callBack);
    static void Dismiss();
    static Ref<LoadingPopup_ZMR> Ins() { return instance; }

    void Describe(Fields& f) override;

    float duration = 5;
    bool EnterFromDeal = true;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnHide() override;
    Routine Fill();

    Ref<Ziriz2::UIOtherProgressBar> uIProgressBar;
    Callback<> callBack;
    bool started = false;

    static inline Ref<LoadingPopup_ZMR> instance;
};

} // namespace ZMR
