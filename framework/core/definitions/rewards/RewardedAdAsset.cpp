/*
 * Lists the stored fields of an ad offer and of its group, each after those of BaseData; an offer
 * names its group by groupId.
 */
#include "framework/core/definitions/rewards/RewardedAdAsset.h"

namespace zelto {

REGISTER_CLASS(RewardedAdAsset);

void RewardedAdConfig::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("icon", icon);
    f.Optional("displayName", displayName);
    f.Optional("watchRequire", watchRequire);
    f.Optional("context", context);
    f.Optional("reward", reward);
}

void RewardedAdGroup::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("refreshConfig", refreshConfig);
}

} // namespace zelto
