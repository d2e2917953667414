// The ids by which content names rewarded-ad offers and their groups.
#pragma once

#include "framework/core/definitions/records/GroupedId.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using RewardedAdGroupId = TypedId<struct RewardedAdGroupIdTag>;

using RewardedAdId = GroupedId<struct RewardedAdIdTag>;

} // namespace zelto
