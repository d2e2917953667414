// The catalogue of rewards for time spent online.
#pragma once

#include "framework/core/definitions/layers/Layered.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

struct OnlineRewardDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;
    std::string ToString() const override { return std::to_string(minutes) + " minutes"; }
    int Seconds() const { return minutes * 60; }

    int minutes = 0;
    int serverId = 0;
    std::vector<RewardDetail> rewards; // one is drawn each day
};

class OnlineRewardAsset : public SingletonScriptObject<OnlineRewardAsset>, public Layered {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    const OnlineRewardDetail* Find(int onlineRewardId) const;
    const RewardDetail* FindReward(int onlineRewardId, int rewardId) const;
    // Looks in the layer's override only. Throws without a layer.
    const RewardDetail* FindReward(const LayerDetail* layer, int onlineRewardId, int rewardId) const;

    std::vector<OnlineRewardDetail> onlineRewards;
};

} // namespace zelto
