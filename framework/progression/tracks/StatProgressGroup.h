// The player's state of one progress track: which steps' rewards wait, and which have been claimed.
#pragma once

#include "framework/core/definitions/groups/GroupObject.h"
#include "framework/core/definitions/progress/StatProgressGroupDetail.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"

namespace zelto {

// It neither saves nor notifies: change it through UserProgress.
class StatProgressGroup : public GroupObject<StatProgressGroupDetail> {
public:
    using GroupObject::GroupObject;

    // Step ids, which repeat on a looping track.
    const std::vector<int>& CanClaims() const { return freeLane.canClaims; }
    const std::vector<int>& Claimeds() const { return freeLane.claimeds; }
    const std::vector<int>& PremiumCanClaims() const { return premiumLane.canClaims; }
    const std::vector<int>& PremiumClaimeds() const { return premiumLane.claimeds; }
    bool PaidPremium() const { return premiumUnlocked; }

    // Opens the step's free reward, and its premium one once that is unlocked. Both say whether anything changed.
    bool UpdateRewardCanClaim(const ProgressDetail& step);
    bool UpdateRewardCanClaim(const ProgressDetail& step, bool premium);

    bool CanClaimReward(const ProgressDetail& step, bool premium) const;
    bool ClaimReward(const ProgressDetail& step, bool premium);
    // Null when the claim is refused.
    std::shared_ptr<ConsumedRewards> ClaimAndReturnConsumedRewards(const ProgressDetail& step, bool premium);

    // False when it was unlocked already.
    bool UnlockPremium() { return !std::exchange(premiumUnlocked, true); }
    // The loops that have paid stay on record.
    void Reset();

    void Describe(Fields& f) override;

protected:
    const StatProgressGroupDetail* GetDetail() const override;

private:
    friend class UserProgress;

    // The free or the premium rewards of the track.
    struct Lane {
        std::vector<int> canClaims;
        std::vector<int> claimeds;
        // The stat values at which the loops that have paid began.
        std::vector<int> loopStarts;
    };

    Lane& LaneOf(bool premium) { return premium ? premiumLane : freeLane; }
    bool OpenInLoop(const ProgressDetail& step, Lane& lane);

    bool premiumUnlocked = false;
    Lane freeLane;
    Lane premiumLane;
};

} // namespace zelto
