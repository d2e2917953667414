/*
 * Keeps two lanes of step ids, free and premium, and moves each id from waiting to claimed.
 * UpdateRewardCanClaim puts a step in canClaims, and ClaimAndReturnConsumedRewards moves it to
 * claimeds and grants its reward. Looping tracks go through OpenInLoop, which lets a lane open one
 * reward per loop and uses the stat value where the loop began as its key.
 */
#include "framework/progression/tracks/StatProgressGroup.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/profile/UserData.h"

namespace zelto {
namespace {

const RewardDetail& BundleOf(const ProgressDetail& step, bool premium) {
    return premium ? step.premiumReward : step.reward;
}

} // namespace

void StatProgressGroup::Describe(Fields& f) {
    GroupObject::Describe(f);
    f.Optional("premiumUnlocked", premiumUnlocked);
    f.Optional("canClaims", freeLane.canClaims);
    f.Optional("claimeds", freeLane.claimeds);
    f.Optional("premiumCanClaims", premiumLane.canClaims);
    f.Optional("premiumClaimeds", premiumLane.claimeds);
    // Saves hold these two crosswise.
    f.Optional("lastStatProgressClaims", premiumLane.loopStarts);
    f.Optional("lastStatProgressPremiumClaims", freeLane.loopStarts);
}

bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& step) {
    // A step that isn't on this track opens nothing.
    if (!Detail()->Find(step.id)) return false;
    const bool openedFree = UpdateRewardCanClaim(step, false);
    // Worked out before the results are joined; a direct || between the two calls would skip the
    // premium lane whenever the free one opened.
    const bool openedPremium = premiumUnlocked && UpdateRewardCanClaim(step, true);
    return openedFree || openedPremium;
}

// Doesn't test premiumUnlocked: the overload above and UserProgress::UnlockProgresses do so before
// they ask for the premium lane.
bool StatProgressGroup::UpdateRewardCanClaim(const ProgressDetail& step, bool premium) {
    if (BundleOf(step, premium).Rewards().empty()) return false;
    Lane& lane = LaneOf(premium);
    if (Detail()->loopProgress) return OpenInLoop(step, lane);
    // A step that has been claimed stays shut, and one that already waits isn't added twice, so a
    // repeated call reports no change.
    return !ListExt::Contains(lane.claimeds, step.id) && ListExt::AddUnique(lane.canClaims, step.id);
}

bool StatProgressGroup::OpenInLoop(const ProgressDetail& step, Lane& lane) {
    const StatProgressGroupDetail& track = *Detail();
    const int value = UserData::Stat(track.statId).AsInt();
    const int start = Saturate<int>(track.GetLoopRange(value).min);
    // One reward per loop: if the loop around 120 begins at 100, the first call records 100, and a
    // later one at 130 in the same loop is refused.
    if (value < start || ListExt::Contains(lane.loopStarts, start)) return false;

    const bool restarts = track.loopProgressType == StatProgressLoopType::Restart;
    const auto isAhead = [value](const ProgressDetail& other) { return other.requireValue > value; };
    const ProgressDetail* reached = track.FindByRequireValue(value);
    // A last step that costs nothing would restart the track for ever.
    if (restarts && std::ranges::none_of(track.progresses, isAhead) && reached && reached->requireValue > 0) {
        // The surplus carries over: at 130, with a last step that requires 100, the stat goes back
        // to 30.
        UserData::SetStat(track.statId, value - reached->requireValue);
        // After a restart the same starting values come round again, and old entries would block
        // them.
        lane.loopStarts.clear();
    } else {
        lane.loopStarts.push_back(start);
    }
    const bool repeatsLastClaim = restarts && ListExt::Contains(lane.claimeds, step.id);
    lane.canClaims.push_back(repeatsLastClaim ? lane.claimeds.back() : step.id);
    return true;
}

bool StatProgressGroup::CanClaimReward(const ProgressDetail& step, bool premium) const {
    return ListExt::Contains(premium ? PremiumCanClaims() : CanClaims(), step.id);
}

bool StatProgressGroup::ClaimReward(const ProgressDetail& step, bool premium) {
    return ClaimAndReturnConsumedRewards(step, premium) != nullptr;
}

std::shared_ptr<ConsumedRewards> StatProgressGroup::ClaimAndReturnConsumedRewards(const ProgressDetail& step,
                                                                                  bool premium) {
    Lane& lane = LaneOf(premium);
    // On a looping track an id in claimeds may be claimed again, because the same step opens once
    // more in a later loop.
    const bool isSpent = !Detail()->loopProgress && ListExt::Contains(lane.claimeds, step.id);
    if (isSpent || !CanClaimReward(step, premium)) return nullptr;
    // Both lists change before the reward is granted, so code that runs during the grant finds the
    // step already claimed.
    ListExt::Remove(lane.canClaims, step.id);
    lane.claimeds.push_back(step.id);
    return RewardConsumer::ConsumeReward(BundleOf(step, premium));
}

void StatProgressGroup::Reset() {
    premiumUnlocked = false;
    for (Lane* lane : {&freeLane, &premiumLane}) {
        lane->canClaims.clear();
        lane->claimeds.clear();
    }
}

const StatProgressGroupDetail* StatProgressGroup::GetDetail() const {
    return StatProgressAsset::Ins()->FindGroup(Id());
}

} // namespace zelto
