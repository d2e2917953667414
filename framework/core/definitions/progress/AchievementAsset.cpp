/*
 * Registers the achievement catalogue and lists the fields of achievements and their groups, each
 * after the shared BaseData part. The two lists match but for groupId and require, which only an
 * achievement has: a group has a reward but no condition of its own.
 */
#include "framework/core/definitions/progress/AchievementAsset.h"

namespace zelto {

REGISTER_CLASS(AchievementAsset);

void AchievementDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("priority", priority);
    f.Optional("description", description);
    f.Optional("icon", icon);
    f.Optional("removeOnClaimed", removeOnClaimed);
    f.Optional("reward", reward);
    f.Optional("require", require);
}

void AchievementGroupDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("priority", priority);
    f.Optional("description", description);
    f.Optional("icon", icon);
    f.Optional("removeOnClaimed", removeOnClaimed);
    f.Optional("reward", reward);
}

} // namespace zelto
