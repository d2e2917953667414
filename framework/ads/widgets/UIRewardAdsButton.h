// A button that shows a rewarded ad and reports how it ended. It hides while rewarded ads aren't displayable.
#pragma once

#include "framework/ads/widgets/UIAdsButton.h"

namespace zelto::ads {

class UIRewardAdsButton : public UIAdsButton {
public:
    void Describe(Fields& f) override;

    // A handler of onAdsRewarded whose grant goes on after it returns, a count of the reward, holds the button off
    // until the grant has ended, however many ads load meanwhile: Hold(true), then Hold(false).
    void Hold(bool held);

    std::string action = "default"; // the request's context
    Signal<> onAdsRewarded;
    Signal<> onAdsCanceled;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // An override calls this first, then applies a state of its own.
    virtual void UpdateAvailabilityAds();
    // Whatever set the button last, an ad counts as ready only when this holds, and a press waits while that is off.
    virtual bool IsReady() const;
    virtual bool MayBePressed() const { return true; }
    void ShowAd() override;

private:
    void UpdateShowAdsCompleted(bool completed);
    void ShowRewardedAvailability();
    void ListenForAbandonedShows();

    // From the click to the end of the handlers of the ad's answer: an ad that loads meanwhile leaves it off.
    bool awaitingReward = false;
    bool held = false;
};

} // namespace zelto::ads
