// The menu's rewards: the day's prize wheel or lucky boxes, the gifts for time in the game, and the goals.
#pragma once

#include <string>

#include "framework/ui/popups/BasePopup.h"

namespace zelto {
class UIOnlineRewardController;
}

namespace Feature::Rewards {

class UIRewardsPopup : public zelto::BasePopup {
public:
    static Ref<UIRewardsPopup> Show();
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    // The wheel, the boxes or the goals, over this one.
    void Open(std::string popupName);

    Ref<zelto::UIOnlineRewardController> onlineRewards;
};

} // namespace Feature::Rewards
