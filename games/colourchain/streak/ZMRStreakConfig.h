// The colour chain's four cash ladders: one for each play mode, bottom rung first, with their checkpoints and the
// boosters that a run on each starts with.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singletons/SingletonScriptObject.h"

namespace ZMR {

struct StreakPrizeData {
    void Describe(Fields& f);

    int Money = 0;
    // A checkpoint: a run lost above it still pays it.
    bool IsHighlighted = false;
};

struct StreakTierData {
    void Describe(Fields& f);

    int Index = 0;
    std::string Name;
    int BoosterInitAmount = 0;
    std::vector<StreakPrizeData> Prizes;
};

class ZMRStreakConfig : public zelto::SingletonScriptObject<ZMRStreakConfig> {
public:
    void Describe(Fields& f) override;

    // The first ladder of that index, or null.
    const StreakTierData* GetTier(int index) const;
    const std::vector<StreakPrizeData>* GetPrizes(int index) const;

    std::vector<StreakTierData> StreakTiers;

private:
    // Built on the first look-up; later edits of the list are not seen.
    mutable std::optional<std::map<int, size_t>> lookup;
};

} // namespace ZMR
