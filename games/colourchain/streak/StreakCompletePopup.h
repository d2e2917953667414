// The end of a ladder run ("StreakComplete_ZMR"): the prize, claimed as it is or doubled after a rewarded ad. The
// claim credits Cash and ends the run in one group save, then the mode's menu comes back behind its loading popup.
#pragma once

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
} // namespace engine

namespace ZMR {

class StreakCompletePopup : public zelto::BasePopup {
public:
    static constexpr const char* Name = "StreakComplete_ZMR";

    // `lost`: the checkpoint of a lost run, whose prize the save keeps until it is claimed.
    static Ref<StreakCompletePopup> Show(int money, bool lost);

    void Describe(Fields& f) override;

    void OnClaimClick();
    // The rewarded ad's grant: twice the prize.
    void OnWatchAdsClick();

    int Money() const { return money; }

private:
    void OnStart() override;
    void Claim(bool doubled);

    Ref<Label> moneyText;
    Ref<Label> titleText;
    Ref<Node> claimButton;
    Ref<Node> claimX2Button;
    int money = 0;
    bool lost = false;
    bool claimed = false;
};

} // namespace ZMR
