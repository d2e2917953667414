// A set of overrides that applies from the moment a stat of the player reaches a value.
#pragma once

#include "framework/core/definitions/layers/LayerOverrides.h"

namespace zelto {

struct LayerDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    int groupId = 0;
    int requireValue = 0;
    int onlineRewardLinkedLayer = NoId;
    std::vector<OnlineRewardLayer> onlineRewards;
    std::vector<ChestLayer> chests;
    std::vector<QuestGroupLayer> questGroups;
    std::vector<ShopLayer> shops;
    std::vector<IAPPackageGroupLayer> iapPackageGroups;
    int arenaLinkedLayer = NoId; // another layer, whose battle-pass levels apply instead
    std::vector<BattlePassLevelLayer> battlePassLevels;
};

} // namespace zelto
