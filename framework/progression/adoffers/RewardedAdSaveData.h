// How many ads the player has watched towards each offer of RewardedAdAsset.
#pragma once

#include "framework/core/definitions/groups/BaseDataGroup.h"
#include "framework/core/definitions/rewards/RewardedAdAsset.h"
#include "framework/core/playerdata/SynchronizableTime.h"

namespace zelto {

// One offer's saved state. It only holds the number; UIRewardedAd decides when the count pays and
// what remains of it.
class RewardedAdData : public DataObject<RewardedAdConfig> {
public:
    using DataObject::DataObject;

    int WatchAdCount() const { return watchAdCount; }
    // Replaces the count and does not add to it: with 2 stored, a call with 3 leaves 3, not 5.
    // Saving is left to UserRewards.
    void UpdateWatchAdCount(int count) { watchAdCount = count; }

    void Describe(Fields& f) override;

private:
    const RewardedAdConfig* GetDetail() const override;

    int watchAdCount = 0;
};

class RewardedAdDataGroup : public GroupObject<RewardedAdGroup> {
public:
    // Has to be spelled out, since the constructor below would otherwise suppress it.
    RewardedAdDataGroup() = default;
    // The refresh time is built from the group's id. A group made by the default constructor has
    // no such time until Describe reads one.
    explicit RewardedAdDataGroup(const RewardedAdGroup& detail) : GroupObject(detail), refreshTime(detail.id) {}

    // The group must still be in the asset, as its detail is read without a test. ToString tests
    // it and gives an empty string instead.
    bool Refreshable() const { return Detail()->refreshConfig.enabled; }
    // Negative once the refresh time has passed. No count is reset by it.
    double LastSeconds() const { return refreshTime.DiffSeconds(); }
    static bool UnifyProductId();
    std::string ToString() const { return Detail() ? Detail()->name : ""; }

    void Describe(Fields& f) override;

private:
    const RewardedAdGroup* GetDetail() const override;

    SynchronizableTime refreshTime;
};

// The overrides are private, so other code reaches them only through the base class.
class RewardedAdSaveData
    : public BaseDataGroup<RewardedAdData, RewardedAdConfig, RewardedAdDataGroup, RewardedAdGroup> {
    std::shared_ptr<RewardedAdData> CreateNew(const RewardedAdConfig& detail) override;
    std::shared_ptr<RewardedAdDataGroup> CreateNewGroup(const RewardedAdGroup& groupDetail) override;
    const RewardedAdConfig* FindDetail(int detailId) const override;
    std::vector<const RewardedAdConfig*> FindDetailsByGroup(int groupId) const override;
    const RewardedAdGroup* FindGroupDetail(int groupId) const override;
    const RewardedAdGroup* FindGroupDetail(const RewardedAdConfig& detail) const override;
    std::vector<const RewardedAdGroup*> GroupDetails() const override;
};

} // namespace zelto
