// After a lost level, offers to save the streak: go on, go on after an ad, or give up.
#pragma once

#include "framework/ui/popups/BasePopup.h"

namespace Feature::Streak {

class StreakSavePopup : public zelto::BasePopup {
public:
    static Ref<StreakSavePopup> Show(Callback<> onContinue, Callback<> onContinueAds, Callback<> onGiveUp);

    void Describe(Fields& f) override;

private:
    void OnWillHide() override;
    void OnContinueBtnClick();
    void OnContinueAdsBtnClick();
    void OnGiveUpClick();

    Callback<> onContinue;
    Callback<> onContinueAds;
    Callback<> onGiveUp;
};

} // namespace Feature::Streak
