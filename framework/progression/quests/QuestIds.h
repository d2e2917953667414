// The ids by which content points at quests, their groups and game actions.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using QuestGroupId = TypedId<struct QuestGroupIdTag>;
using ActionId = TypedId<struct ActionIdTag>;

// Content writes it as a map of both ids.
struct QuestId {
    constexpr QuestId() = default;
    constexpr QuestId(int id) : id(id) {}
    constexpr operator int() const { return id; }

    void Describe(Fields& f) {
        f.Optional("groupId", groupId);
        f.Optional("id", id);
    }
    std::string ToString() const { return std::to_string(id); }

    int groupId = NoId;
    int id = NoId;
};

} // namespace zelto
