/*
 * Lists the fields of a battle pass and its levels, copies a level and finds one by number. A
 * season adds the BaseData part to the plain track, which ArenaAsset uses without it.
 */
#include "framework/core/definitions/progress/BattlePassSeason.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

void BattlePassLevel::Describe(Fields& f) {
    f.Optional("level", level);
    f.Optional("requireValue", requireValue);
    f.Optional("reward", reward);
    f.Optional("premiumReward", premiumReward);
}

BattlePassLevel Clone(const BattlePassLevel& original) {
    BattlePassLevel copy = original;
    // The plain copy above brought the rewards over as they were, so each is replaced by a clone.
    // A further reward field would need the same.
    copy.reward = Clone(original.reward);
    copy.premiumReward = Clone(original.premiumReward);
    return copy;
}

void BattlePassTrack::Describe(Fields& f) {
    f.Optional("requireStatId", requireStatId);
    f.Optional("premiumStatId", premiumStatId);
    f.Optional("requireDescription", requireDescription);
    f.Optional("levels", levels);
    f.Optional("finalLevel", finalLevel);
}

const BattlePassLevel* BattlePassTrack::FindLevel(int level) const {
    // finalLevel is kept outside levels and isn't searched.
    return FindBy(levels, &BattlePassLevel::level, level);
}

void BattlePassSeason::Describe(Fields& f) {
    BaseData::Describe(f);
    BattlePassTrack::Describe(f);
}

} // namespace zelto
