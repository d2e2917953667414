// The menu's button of a table that an ad pays for: it shows the ad, or, while a game of the table that a kill cut
// short is still owed, plays it at once as the ad's reward would.
#pragma once

#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/deal/rules/DealTypes.h"

inline namespace engine {
class Label;
}

class AdTableButton : public zelto::ads::UIRewardAdsButton {
public:
    void Describe(Fields& f) override;

protected:
    void UpdateAvailabilityAds() override;
    // A table owed needs no ad.
    bool IsReady() const override;
    void ShowAd() override;

private:
    void OnCreate() override;

    DealMode mode = DealMode::p1000;
    Ref<Label> captionText;
    std::string adCaption;
};
