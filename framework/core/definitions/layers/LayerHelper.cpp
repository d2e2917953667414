#include "framework/core/definitions/layers/LayerHelper.h"

#include <map>

#include "framework/core/definitions/layers/LayerAsset.h"

namespace zelto {
namespace {

// By stat id.
std::map<int, const LayerDetail*> activeLayers;

} // namespace

const LayerDetail* LayerHelper::GetActiveLayer(int statId) {
    const auto found = activeLayers.find(statId);
    return found == activeLayers.end() ? nullptr : found->second;
}

const std::vector<RewardDetail>* LayerHelper::GetRewards(const std::vector<LayerRewardList>& layerRewards,
                                                         int layerId) {
    const LayerRewardList* list = FindBy(layerRewards, &LayerRewardList::layerId, layerId);
    return list ? &list->rewards : nullptr;
}

} // namespace zelto
