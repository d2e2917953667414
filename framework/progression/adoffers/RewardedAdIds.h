// The ids by which content names rewarded-ad offers and their groups.
#pragma once

#include "engine/content/Fields.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using RewardedAdGroupId = TypedId<struct RewardedAdGroupIdTag>;

// Content writes it as a map of both ids.
struct RewardedAdId {
    constexpr RewardedAdId() = default;
    constexpr RewardedAdId(int id) : id(id) {}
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
