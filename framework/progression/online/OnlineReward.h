// One of today's rewards for time spent in the game.
#pragma once

#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/rewards/OnlineRewardAsset.h"

namespace zelto {

// Of the drawn bundle only rewardId is saved. The bundle itself is a pointer into the catalogue
// that isn't owned here, and UserOnlineReward looks it up again by that id after loading.
class OnlineReward : public GroupObject<OnlineRewardDetail> {
public:
    OnlineReward() = default;
    OnlineReward(const OnlineRewardDetail& detail, const RewardDetail& drawn)
        : GroupObject(detail), rewardId(drawn.id), reward(&drawn) {}

    int RewardId() const { return rewardId; }
    // Null when the bundle has left the catalogue.
    const RewardDetail* Reward() const { return reward; }
    bool Claimed() const { return claimed; }
    std::string ToString() const { return std::to_string(Detail()->minutes) + " Minutes"; }

    void Describe(Fields& f) override {
        GroupObject::Describe(f);
        f.Optional("rewardId", rewardId);
        f.Optional("claimed", claimed);
    }

protected:
    // Null once the entry has left the asset. UserOnlineReward drops such rewards on loading,
    // since ToString and the sorting by minutes dereference the detail.
    const OnlineRewardDetail* GetDetail() const override { return OnlineRewardAsset::Ins()->Find(Id()); }

private:
    friend class UserOnlineReward;

    int rewardId = 0;
    bool claimed = false;
    const RewardDetail* reward = nullptr;
};

} // namespace zelto
