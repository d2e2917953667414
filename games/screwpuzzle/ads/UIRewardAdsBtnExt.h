// Beside a rewarded-ad button of the mode: once the ad has paid out, the mode's reward sound plays.
#pragma once

#include "engine/scene/Component.h"

namespace zelto::ads {
class UIRewardAdsButton;
}

namespace HZ {

class UIRewardAdsBtnExt : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<zelto::ads::UIRewardAdsButton> btn;
};

} // namespace HZ
