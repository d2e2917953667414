/*
 * Pays out achievements and joins the generic group container to AchievementAsset. The overrides
 * supply the base class with new objects and with lookups in the asset, and CanCreateData holds
 * back the ids that Claim has put into `removedIds`. Claim sets the flag, pays, removes if asked
 * to, and then saves.
 */
#include "framework/progression/achievements/UserAchievement.h"

#include "framework/core/playerdata/LocalData.h"

namespace zelto {

void UserAchievement::Describe(Fields& f) {
    BaseUserDataGroup::Describe(f);
    f.Optional("removedIds", removedIds);
}

// The pointer is taken by value, so the achievement outlives its own removal from the group and
// can still be passed to the events below.
void UserAchievement::Claim(std::shared_ptr<Achievement> achievement) {
    if (!achievement || !achievement->AwaitsClaim()) return;
    const AchievementDetail& detail = *achievement->Detail();
    // The claim and its reward reach the disk in one write.
    const LocalData::Together together;
    // Set before the reward is paid, so that a second claim made from a reward or event listener
    // finds nothing awaiting and returns.
    achievement->SetClaimed(true);
    onAchievementClaimed(*achievement, RewardConsumer::ConsumeReward(detail.reward, 1));
    if (detail.removeOnClaimed) {
        removedIds.insert(detail.id);
        Remove(achievement);
        onAchievementRemoved(*achievement);
    }
    // Reaches the achievement's own observers even after the removal, since UserQuest keeps them
    // and not this record.
    achievement->Notify();
    SaveAndNotify({std::to_string(detail.groupId)});
}

bool UserAchievement::HaveAchievementReward(int groupId) {
    // The group is looked up first, so FindByGroup is not asked about an unknown id.
    return FindGroup(groupId) && std::ranges::any_of(FindByGroup(groupId), &Achievement::AwaitsClaim);
}

bool UserAchievement::CanCreateData(const AchievementDetail& detail, const AchievementGroup&) const {
    return !removedIds.contains(detail.id);
}

std::shared_ptr<Achievement> UserAchievement::CreateNew(const AchievementDetail& detail) {
    return std::make_shared<Achievement>(detail);
}

std::shared_ptr<AchievementGroup> UserAchievement::CreateNewGroup(const AchievementGroupDetail& groupDetail) {
    return std::make_shared<AchievementGroup>(groupDetail);
}

const AchievementDetail* UserAchievement::FindDetail(int detailId) const {
    return AchievementAsset::Ins()->Find(detailId);
}

std::vector<const AchievementDetail*> UserAchievement::FindDetailsByGroup(int groupId) const {
    return AchievementAsset::Ins()->FindByGroup(groupId);
}

const AchievementGroupDetail* UserAchievement::FindGroupDetail(int groupId) const {
    return AchievementAsset::Ins()->FindGroup(groupId);
}

const AchievementGroupDetail* UserAchievement::FindGroupDetail(const AchievementDetail& detail) const {
    return FindGroupDetail(detail.groupId);
}

std::vector<const AchievementGroupDetail*> UserAchievement::GroupDetails() const {
    return AchievementAsset::Ins()->Groups();
}

} // namespace zelto
