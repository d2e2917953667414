/*
 * Lists a layer's threshold, its links to other layers and its overrides, after the part shared
 * with other records; each field is optional, so a layer need name only what it overrides.
 */
#include "framework/core/definitions/layers/LayerDetail.h"

namespace zelto {

void LayerDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("requireValue", requireValue);
    f.Optional("onlineRewardLinkedLayer", onlineRewardLinkedLayer);
    f.Optional("onlineRewards", onlineRewards);
    f.Optional("chests", chests);
    f.Optional("questGroups", questGroups);
    f.Optional("shops", shops);
    f.Optional("iapPackageGroups", iapPackageGroups);
    f.Optional("arenaLinkedLayer", arenaLinkedLayer);
    f.Optional("battlePassLevels", battlePassLevels);
}

} // namespace zelto
