// Asks whether to go on with the run or stop. A confirmed stop settles the run on the ladder.
#pragma once

#include <string>

#include "framework/ui/popups/BasePopup.h"

namespace Feature::Streak {

class StreakContinuePopup : public zelto::BasePopup {
public:
    // The running mode's. Without `onContinue` it only offers to stop; `onStop` is the ladder's automatic claim.
    static Ref<StreakContinuePopup> Show(Callback<> onContinue, Callback<> onStop);
    static Ref<StreakContinuePopup> ShowNamed(std::string_view name, Callback<> onContinue, Callback<> onStop);

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnWillHide() override;
    void OnContinueClick();
    void OnStopClick();

    Ref<Node> continueBtn;
    // The popup that confirms a stop; the running mode's unless given.
    std::string confirmPopupName;
    Callback<> onContinue;
    Callback<> onStop;
};

} // namespace Feature::Streak
