// Shows what stopping the run would pay, and asks whether the player means it.
#pragma once

#include "app/features/streak/StreakMoneyTierView.h"
#include "framework/ui/popups/BasePopup.h"

namespace Feature::Streak {

class StreakConfirmPopup : public zelto::BasePopup {
public:
    // The running mode's.
    static Ref<StreakConfirmPopup> Show(Callback<> onConfirm, Callback<> onCancel);
    static Ref<StreakConfirmPopup> ShowNamed(std::string_view name, Callback<> onConfirm, Callback<> onCancel);

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnWillHide() override;
    void UpdateUI();
    void OnConfirmClick();
    void OnCancelClick();

    Ref<StreakMoneyTierView> thresholdTier;
    Callback<> onConfirm;
    Callback<> onCancel;
};

} // namespace Feature::Streak
