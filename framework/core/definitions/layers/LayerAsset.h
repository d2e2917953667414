// The catalogue of live-operations layers, grouped by the stat that switches them.
#pragma once

#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/layers/LayerDetail.h"

struct StatDefinition;

namespace zelto {

// It has its stat's id and name.
struct LayerGroup : BaseData {
    LayerGroup() = default;
    explicit LayerGroup(const ::StatDefinition& stat);

    void Describe(Fields& f) override;
    const ::StatDefinition* StatDefinition() const;

    int statId = 0;

    // For the authoring tables only.
    bool overrideQuest = false;
    bool overrideOnlineReward = false;
    bool overrideChest = false;
    bool overrideShop = false;
    bool overrideIAPOffer = false;
    bool overrideBattlePass = false;
    std::vector<int> shopIds;
    std::vector<int> questGroupIds;
    std::vector<int> packageGroupIds;
};

class LayerAsset : public BaseGroupAsset<LayerAsset, LayerDetail, LayerGroup> {
public:
    int GetGroupId(const LayerDetail& layer) const override { return layer.groupId; }

    DataList Layers() const { return Datas(); }
    const LayerDetail* FindLayer(int groupId, int layerId) const;
    // The last layer, in authored order, that the value has reached.
    const LayerDetail* FindLayerByRequireValue(int groupId, int requireValue) const;

    // Both throw without a stat.
    void CreateGroup(const StatDefinition* stat);
    void DeleteGroup(const StatDefinition* stat);
};

} // namespace zelto
