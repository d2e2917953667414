// The ids by which content points at achievements and their groups.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using AchievementGroupId = TypedId<struct AchievementGroupIdTag>;

// Content writes it as a map of both ids.
struct AchievementId {
    constexpr AchievementId(int achievementId = NoId) : id(achievementId) {}
    constexpr operator int() const { return id; }

    void Describe(Fields& f) {
        f.Optional("groupId", groupId);
        f.Optional("id", id);
    }
    std::string ToString() const { return std::to_string(id); }

    int groupId = NoId;
    int id;
};

} // namespace zelto
