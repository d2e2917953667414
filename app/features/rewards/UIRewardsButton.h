// The menu's way to the rewards, with a dot while one of them waits for the player: the day's free spin, a gift whose
// time has come, a reached goal of its group, or a step of the career.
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
    // The group of achievements that the menu shows, and the career's track.
    int goals = -1;
    int career = -1;
};

// Shows its dot while a step of the track waits to be claimed.
class UITrackDot : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;

    Ref<Node> dot;
    int track = -1;
};

} // namespace Feature::Rewards
