// The player's achievements. Each pays once, on this device: the record has no cloud mirror.
#pragma once

#include <set>

#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/BaseUserDataGroup.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/progression/achievements/Achievement.h"

namespace zelto {

// Its scopes are the group ids, in decimal.
class UserAchievement
    : public BaseUserDataGroup<Achievement, AchievementDetail, AchievementGroup, AchievementGroupDetail> {
public:
    static Ref<UserAchievement> Ins() { return LocalData::Get<UserAchievement>(); }

    // Does nothing unless the achievement awaits its claim.
    void Claim(std::shared_ptr<Achievement> achievement);
    // False for an unknown group.
    bool HaveAchievementReward(int groupId);

    void Describe(Fields& f) override;

    Event<Achievement&> onAchievementAdded;
    Event<Achievement&> onAchievementRemoved;
    Event<Achievement&, RewardConsumer::Result> onAchievementClaimed;

protected:
    bool CanCreateData(const AchievementDetail& detail, const AchievementGroup& group) const override;
    std::shared_ptr<Achievement> CreateNew(const AchievementDetail& detail) override;
    std::shared_ptr<AchievementGroup> CreateNewGroup(const AchievementGroupDetail& groupDetail) override;
    const AchievementDetail* FindDetail(int detailId) const override;
    std::vector<const AchievementDetail*> FindDetailsByGroup(int groupId) const override;
    const AchievementGroupDetail* FindGroupDetail(int groupId) const override;
    const AchievementGroupDetail* FindGroupDetail(const AchievementDetail& detail) const override;
    std::vector<const AchievementGroupDetail*> GroupDetails() const override;

private:
    // Detail ids of those that left on their claim, which a load would otherwise create afresh.
    std::set<int> removedIds;
};

} // namespace zelto
