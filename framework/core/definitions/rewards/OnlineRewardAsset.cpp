/*
 * Keeps the steps of online time and finds their rewards, either in the catalogue or in a layer's
 * override. Both searches find the step first and then the reward inside it.
 */
#include "framework/core/definitions/rewards/OnlineRewardAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(OnlineRewardAsset);

void OnlineRewardDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("minutes", minutes);
    f.Optional("serverId", serverId);
    f.Optional("rewards", rewards);
}

void OnlineRewardAsset::Describe(Fields& f) {
    Layered::Describe(f);
    f.Optional("onlineRewards", onlineRewards);
}

void OnlineRewardAsset::Validate(Problems& problems) {
    ReportDuplicateIds(onlineRewards, problems);
    // Reward ids need to be unique only within a step, which is why FindReward asks for both ids.
    for (const OnlineRewardDetail& step : onlineRewards) ReportDuplicateIds(step.rewards, problems);
}

const OnlineRewardDetail* OnlineRewardAsset::Find(int onlineRewardId) const {
    return FindById(onlineRewards, onlineRewardId);
}

const RewardDetail* OnlineRewardAsset::FindReward(int onlineRewardId, int rewardId) const {
    const OnlineRewardDetail* step = Find(onlineRewardId);
    // Null may mean an unknown step or an unknown reward in a known step.
    return step ? FindById(step->rewards, rewardId) : nullptr;
}

const RewardDetail* OnlineRewardAsset::FindReward(const LayerDetail* layer, int onlineRewardId, int rewardId) const {
    // A missing layer is a caller's error here, kept apart from null, which means that the layer
    // has no such reward.
    if (!layer) throw std::invalid_argument("Layer is null");
    const OnlineRewardLayer* step = FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, onlineRewardId);
    // Doesn't fall back to the catalogue's own step; the overload without a layer reads that.
    return step ? FindById(step->rewards, rewardId) : nullptr;
}

} // namespace zelto
