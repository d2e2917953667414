// Turns a rewarded-ad button into an unlock that takes several ads. The count outlasts the run.
#pragma once

#include <string>

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

inline namespace engine {
class Label;
}
namespace zelto::ads {
class UIRewardAdsButton;
}

class UICustomRewardAds : public Component {
public:
    void Describe(Fields& f) override;

    // Both are raised by the last ad, in this order.
    Signal<> allAdsRewarded;
    Signal<> onUnlocked;

private:
    void OnEnable() override { CheckInit(); }
    void OnDisable() override { startUp.Stop(); }

    void CheckInit();
    Routine StartUp();
    void OnAdsRewarded();
    int GetRemoteAdsCount() const;
    int AdsLeft() const;
    void UpdateCurrentCountText();

    Ref<zelto::ads::UIRewardAdsButton> adsButton;
    // Also the key of the saved count, and the ad's action and placement.
    std::string remoteConfigKey;
    Ref<Label> currentCountText;

    RoutineHandle startUp;
};
