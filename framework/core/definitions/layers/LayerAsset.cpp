/*
 * Finds layers by group and makes or removes the groups themselves. A group takes its stat's id,
 * so a stat id serves as the group id in the lookups here, and LayerHelper depends on that.
 */
#include "framework/core/definitions/layers/LayerAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"

namespace zelto {
namespace {

const StatDefinition& Existing(const StatDefinition* stat) {
    if (!stat) throw std::invalid_argument("Stat is null");
    return *stat;
}

} // namespace

REGISTER_CLASS(LayerAsset);

// The id goes both to BaseData and to statId: the first identifies the group, the second finds the
// stat.
LayerGroup::LayerGroup(const ::StatDefinition& stat) : BaseData(stat.id, stat.name), statId(stat.id) {}

void LayerGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("statId", statId);
    f.Optional("overrideQuest", overrideQuest);
    f.Optional("overrideOnlineReward", overrideOnlineReward);
    f.Optional("overrideChest", overrideChest);
    f.Optional("overrideShop", overrideShop);
    f.Optional("overrideIAPOffer", overrideIAPOffer);
    f.Optional("overrideBattlePass", overrideBattlePass);
    f.Optional("shopIds", shopIds);
    f.Optional("questGroupIds", questGroupIds);
    f.Optional("packageGroupIds", packageGroupIds);
}

const StatDefinition* LayerGroup::StatDefinition() const {
    return UserPropertyAsset::Ins()->FindStat(statId);
}

const LayerDetail* LayerAsset::FindLayer(int groupId, int layerId) const {
    return FindById(FindByGroup(groupId), layerId);
}

const LayerDetail* LayerAsset::FindLayerByRequireValue(int groupId, int requireValue) const {
    // With layers requiring 0, 10 and 5 in that order, a value of 12 gives the one requiring 5:
    // order decides, not the highest threshold.
    return FindLastReached(FindByGroup(groupId), requireValue);
}

void LayerAsset::CreateGroup(const StatDefinition* stat) {
    AddGroup(LayerGroup(Existing(stat)));
}

void LayerAsset::DeleteGroup(const StatDefinition* stat) {
    // The stat's id is enough, because the group shares it.
    RemoveGroup(Existing(stat).id);
}

} // namespace zelto
