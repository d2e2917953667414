/*
 * Tests a stored threshold against the player's stat, which is read from UserData at each call, so
 * the answer follows the player's data.
 */
#include "framework/core/definitions/progress/UnlockConditionDetail.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/properties/UserPropertyAsset.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {

void UnlockConditionDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("groupId", groupId);
    f.Optional("statId", statId);
    f.Optional("requireValue", requireValue);
}

bool UnlockConditionDetail::Satify() const {
    // Reaching the value is enough: a requireValue of 10 holds at 10.
    return UserData::Stat(statId).AsInt() >= requireValue;
}

// The type needs its `::` because the member function StatDefinition hides the plain name inside
// this class.
UnlockConditionGroup::UnlockConditionGroup(const ::StatDefinition& stat)
    : BaseData(stat.id, stat.name), statId(stat.id) {}

void UnlockConditionGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("statId", statId);
}

const StatDefinition* UnlockConditionGroup::StatDefinition() const {
    return UserPropertyAsset::Ins()->FindStat(statId);
}

} // namespace zelto
