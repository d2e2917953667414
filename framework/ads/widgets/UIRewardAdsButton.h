// A button that shows a rewarded ad and reports how it ended. It hides while rewarded ads aren't displayable.
#pragma once

#include "framework/ads/widgets/UIAdsButton.h"

namespace zelto::ads {

class UIRewardAdsButton : public UIAdsButton {
public:
    void Describe(Fields& f) override;

    std::string action = "default"; // the request's context
    Signal<> onAdsRewarded;
    Signal<> onAdsCanceled;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // An override calls this first, then applies a state of its own.
    virtual void UpdateAvailabilityAds();

private:
    void ShowAd() override;
    void UpdateShowAdsCompleted(bool completed);
};

} // namespace zelto::ads
