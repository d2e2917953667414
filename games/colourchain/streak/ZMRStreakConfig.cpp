/*
 * Loads the ladders from content and finds one by its Index through a map built on first use.
 */
#include "games/colourchain/streak/ZMRStreakConfig.h"

#include "engine/content/Fields.h"

namespace ZMR {

REGISTER_CLASS(ZMRStreakConfig);

void StreakPrizeData::Describe(Fields& f) {
    f.Required("Money", Money);
    f.Optional("IsHighlighted", IsHighlighted);
}

void StreakTierData::Describe(Fields& f) {
    f.Required("Index", Index);
    f.Optional("Name", Name);
    f.Optional("BoosterInitAmount", BoosterInitAmount);
    f.Optional("Prizes", Prizes);
}

void ZMRStreakConfig::Describe(Fields& f) {
    f.Optional("StreakTiers", StreakTiers);
}

const StreakTierData* ZMRStreakConfig::GetTier(int index) const {
    // The map holds positions in the list, so the list must be filled before the first call.
    // try_emplace keeps the first of equal indices: for 1, 2, 2 the index 2 leads to position 1.
    if (!lookup) {
        lookup.emplace();
        for (size_t i = 0; i < StreakTiers.size(); ++i) lookup->try_emplace(StreakTiers[i].Index, i);
    }
    const auto found = lookup->find(index);
    return found == lookup->end() ? nullptr : &StreakTiers[found->second];
}

const std::vector<StreakPrizeData>* ZMRStreakConfig::GetPrizes(int index) const {
    const StreakTierData* tier = GetTier(index);
    return tier ? &tier->Prizes : nullptr;
}

} // namespace ZMR
