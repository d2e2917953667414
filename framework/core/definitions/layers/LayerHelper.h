// Keeps the layer that each stat of the player has reached.
#pragma once

#include <vector>

struct RewardDetail;

namespace zelto {

struct LayerDetail;
struct LayerRewardList;

namespace LayerHelper {

// Null until UpdateActiveLayer has run for the stat, and while the stat is below every layer.
const LayerDetail* GetActiveLayer(int statId);
void UpdateActiveLayer(int statId);

const std::vector<RewardDetail>* GetRewards(const std::vector<LayerRewardList>& layerRewards, int layerId);

} // namespace LayerHelper

} // namespace zelto
