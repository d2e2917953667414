// The standalone water streak: levels won in a row, shown as water filling a tube, with milestones that pay a bundle
// once reached. The count and its backup live in two user stats; every change waits on the config's `Release`.
#pragma once

#include <optional>
#include <vector>

#include "app/shell/unlocks/BaseFeatureAsset.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/rewards/RewardDetail.h"

namespace CoreKavo {

struct WaterMilestone : zelto::BaseData {
    void Describe(Fields& f) override;
    // Pays the bundle `bonus` times over; nothing without one.
    void ClaimReward(int bonus) const;

    int waterRequired = 0;
    bool haveReward = false;
    std::optional<RewardDetail> rewardDetail;
};

// The milestones, in rising order of `waterRequired`; the last one is the most water the tube holds.
class WaterStreakConfig : public BaseFeatureAsset<WaterStreakConfig, WaterMilestone> {
public:
    void Describe(Fields& f) override;
    int GetMaxWater() const;
    // The highest milestone reached by this much water, or -1.
    int FindHighestReachableIndex(int currentWater) const;

    bool Release = true;
};

namespace WaterStreakSystem {

const WaterStreakConfig& Config();
int Streak();
void SetStreakValue(int value);
int StreakClone();
void SetStreakCloneValue(int value);

// Each of these does nothing while the feature is not released.
void AddStreak(int amount);
void SetStreak(int value);
void ResetStreak();
void KeepStreak();
void ResetAll();
bool HaveReward(int streak);

bool CanClaim(int index);
// Pays a milestone's bundle `bonus` times over, whatever the count.
void GrantReward(const WaterMilestone& milestone, int bonus);
// Pays the milestone and empties the tube; the backup keeps the count that was claimed.
void Claim(int index, int bonus);

} // namespace WaterStreakSystem

} // namespace CoreKavo
