// A value that one of the player's stats must reach, and the group of such conditions on one stat.
#pragma once

#include "framework/core/definitions/records/BaseData.h"

struct StatDefinition;

namespace zelto {

// What is shown in place of a missing condition's name.
inline constexpr const char* NoConditionName = "No Condition";

struct UnlockConditionDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;
    // Whether the player has reached it.
    bool Satify() const;

    std::string displayName;
    int groupId = 0;
    int statId = 0;
    int requireValue = 0;
};

// It has its stat's id and name.
struct UnlockConditionGroup : BaseData {
    UnlockConditionGroup() = default;
    explicit UnlockConditionGroup(const ::StatDefinition& stat);

    void Describe(Fields& f) override;
    const ::StatDefinition* StatDefinition() const;

    int statId = 0;
};

} // namespace zelto
