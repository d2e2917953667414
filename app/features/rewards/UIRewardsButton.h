// The menu's way to the rewards, with a dot while one of them waits for the player: the day's free spin, a gift whose
// time has come, or a reached goal of its group.
#pragma once

#include "engine/scene/Component.h"

namespace Feature::Rewards {

class UIRewardsButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
    void OnClick();

    Ref<Node> dot;
    // The group of achievements that the menu shows.
    int goals = -1;
};

} // namespace Feature::Rewards
