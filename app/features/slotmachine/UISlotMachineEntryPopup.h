// The top-up choice before a deal game's first round: play on, or spin for a multiplier paid by an ad or a purchase.
#pragma once

#include <array>
#include <span>

#include "framework/ui/popups/BasePopup.h"

namespace Feature::SlotMachine {

class UISlotMachineEntryPopup : public zelto::BasePopup {
public:
    static constexpr std::array AdsTopUpValues{2, 3, 4, 5};
    static constexpr std::array IapTopUpValues{20, 30, 40, 50};

    static Ref<UISlotMachineEntryPopup> Show();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShowDone() override;

    void OnNormalClick();
    // These two follow the ad's reward and the payment.
    void OnAdsClick() { Reveal(AdsTopUpValues); }
    void OnIAPClick() { Reveal(IapTopUpValues); }
    void Reveal(std::span<const int> values);
};

} // namespace Feature::SlotMachine
