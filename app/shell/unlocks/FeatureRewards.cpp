/*
 * Picks the rewards to give and words the rank they are for; each Describe reads the base's
 * settings before its own.
 */
#include "app/shell/unlocks/FeatureRewards.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"

std::vector<RewardObject> RewardDetailExt::GetRandomRewards() const {
    return randomRewardObject ? ListExt::RandomMany(Rewards(), randomRewardObjectAmount) : Rewards();
}

void RewardDetailExt::Describe(Fields& f) {
    RewardDetail::Describe(f);
    f.Optional("requireValue", requireValue);
    f.Optional("randomRewardObject", randomRewardObject);
    f.Optional("randomRewardObjectAmount", randomRewardObjectAmount);
}

std::string FeatureRewardDetail::GetRankString() const {
    // With `rankMin` 3 and `rankMax` 5 a range reads "3 - 5". Without one `rankMax` is ignored and
    // the text is "3", just as Satify then takes rank 3 alone.
    return isRankRange ? fmt::format("{} - {}", rankMin, rankMax) : std::to_string(rankMin);
}

void FeatureRewardDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("isRankRange", isRankRange);
    f.Optional("rankMin", rankMin);
    f.Optional("rankMax", rankMax);
    f.Optional("icon", icon);
    f.Optional("rewardDetail", rewardDetail);
}
