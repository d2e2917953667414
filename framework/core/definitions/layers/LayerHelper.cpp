/*
 * Caches one layer pointer per stat, so readers see the layer as of the last UpdateActiveLayer and
 * not the stat's current value; it has to run again after the stat changes.
 */
#include "framework/core/definitions/layers/LayerHelper.h"

#include <map>

#include "framework/core/definitions/layers/LayerAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

// By stat id.
std::map<int, const LayerDetail*> activeLayers;

} // namespace

const LayerDetail* LayerHelper::GetActiveLayer(int statId) {
    const auto found = activeLayers.find(statId);
    return found == activeLayers.end() ? nullptr : found->second;
}

void LayerHelper::UpdateActiveLayer(int statId) {
    // The stat's id doubles as the group's id. A null result is stored too, so a stat that falls
    // below all layers loses its old one.
    activeLayers[statId] = LayerAsset::Ins()->FindLayerByRequireValue(statId, UserData::Stat(statId).AsInt());
}

const std::vector<RewardDetail>* LayerHelper::GetRewards(const std::vector<LayerRewardList>& layerRewards,
                                                         int layerId) {
    const LayerRewardList* list = FindBy(layerRewards, &LayerRewardList::layerId, layerId);
    return list ? &list->rewards : nullptr;
}

} // namespace zelto
