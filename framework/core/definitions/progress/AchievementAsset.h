// The catalogue of achievements.
#pragma once

#include "framework/core/definitions/actions/StatRequireDetail.h"
#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/rewards/RewardDetail.h"

namespace zelto {

// Belongs to one group, and carries both the stat condition and the reward.
struct AchievementDetail : BaseData {
    AchievementDetail() = default;
    AchievementDetail(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

    void Describe(Fields& f) override;

    // The id of an AchievementGroupDetail, not a position in a list.
    int groupId = 0;
    int priority = 0;
    std::string description;
    Sprite icon;
    // On by default, here and for groups, so a record has to turn it off explicitly.
    bool removeOnClaimed = true;
    RewardDetail reward;
    StatRequireDetail require;
};

// Its reward, priority and flag are separate from those of its achievements.
struct AchievementGroupDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    int priority = 0;
    std::string description;
    Sprite icon;
    bool removeOnClaimed = true;
    RewardDetail reward;
};

class AchievementAsset : public BaseGroupAsset<AchievementAsset, AchievementDetail, AchievementGroupDetail> {
public:
    // Tells the shared group code which group an achievement belongs to.
    int GetGroupId(const AchievementDetail& achievement) const override { return achievement.groupId; }
    DataList Achievements() const { return Datas(); }
};

} // namespace zelto
