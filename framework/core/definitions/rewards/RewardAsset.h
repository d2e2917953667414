// The catalogue of rewards for inviting friends.
#pragma once

#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

struct InviteReward : Cloneable {
    void Describe(Fields& f);

    int require = 0; // invited friends
    RewardDetail rewardDetail;
};

class RewardAsset : public SingletonScriptObject<RewardAsset> {
public:
    void Describe(Fields& f) override;

    bool testInviteReward = false;
    std::vector<InviteReward> inviteRewards;
};

} // namespace zelto
