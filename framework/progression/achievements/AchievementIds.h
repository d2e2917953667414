// The ids by which content points at achievements and their groups.
#pragma once

#include "framework/core/definitions/records/GroupedId.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using AchievementGroupId = TypedId<struct AchievementGroupIdTag>;
using AchievementId = GroupedId<struct AchievementIdTag>;

} // namespace zelto
