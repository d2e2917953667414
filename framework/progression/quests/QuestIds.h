// The ids by which content points at quests, their groups and game actions.
#pragma once

#include "framework/core/definitions/records/GroupedId.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using QuestGroupId = TypedId<struct QuestGroupIdTag>;
using ActionId = TypedId<struct ActionIdTag>;

using QuestId = GroupedId<struct QuestIdTag>;

} // namespace zelto
