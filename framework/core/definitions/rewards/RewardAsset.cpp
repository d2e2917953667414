/*
 * Lists the stored fields of the invite catalogue, in which each entry pairs a required count with
 * a RewardDetail bundle.
 */
#include "framework/core/definitions/rewards/RewardAsset.h"

#include "engine/content/Fields.h"

namespace zelto {

REGISTER_CLASS(RewardAsset);

void InviteReward::Describe(Fields& f) {
    f.Optional("require", require);
    f.Optional("rewardDetail", rewardDetail);
}

void RewardAsset::Describe(Fields& f) {
    f.Optional("testInviteReward", testInviteReward);
    f.Optional("inviteRewards", inviteRewards);
}

} // namespace zelto
