/*
 * Binds the members of quests, quest groups and their refresh settings to the keys used in
 * content. The strings are those keys, so changing one cuts existing content off from its member,
 * whereas a member can be renamed freely. The types derived from a base describe the base's fields
 * first.
 */
#include "framework/core/definitions/progress/QuestDetail.h"

#include "engine/content/Fields.h"

namespace zelto {

void QuestDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("groupId", groupId);
    f.Optional("displayName", displayName);
    f.Optional("description", description);
    f.Optional("icon", icon);
    f.Optional("activeOnLoad", activeOnLoad);
    f.Optional("removeOnClaimed", removeOnClaimed);
    f.Optional("showAlways", showAlways);
    f.Optional("serverId", serverId);
    f.Optional("require", require);
    // `requires` is a keyword in C++20, so the member cannot share the key's name.
    f.Optional("requires", anyOf);
    f.Optional("useMultiActions", useMultiActions);
    f.Optional("statRequire", statRequire);
    f.Optional("reward", reward);
    f.Optional("activeOnCompleteds", activeOnCompleteds);
    f.Optional("slot", slot);
    f.Optional("point", point);
    f.Optional("pointEnabled", pointEnabled);
    f.Optional("silent", silent);
    f.Optional("isNavigation", isNavigation);
    f.Optional("navigationId", navigationId);
}

void QuestGroupDefinition::Describe(Fields& f) {
    BaseDefinition::Describe(f);
    f.Optional("period", period);
}

// There is no base to describe here: the settings have no record of their own and are read as the
// refreshConfig field of a QuestGroupDetail.
void QuestRefreshConfig::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("period", period);
    f.Optional("maxQuest", maxQuest);
}

void QuestGroupDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("refreshConfig", refreshConfig);
    // This key, like activeOnCompleteds, pointEnabled, serverId and silent below, also exists on a
    // quest, but here it sets the group's own member.
    f.Optional("activeOnLoad", activeOnLoad);
    f.Optional("removeOnCompleted", removeOnCompleted);
    f.Optional("layerEnabled", layerEnabled);
    f.Optional("serverId", serverId);
    f.Optional("type", type);
    f.Optional("pointIcon", pointIcon);
    f.Optional("pointEnabled", pointEnabled);
    f.Optional("pointRewardOnly", pointRewardOnly);
    f.Optional("pointAutoClaimed", pointAutoClaimed);
    f.Optional("pointRewards", pointRewards);
    f.Optional("activeOnCompleteds", activeOnCompleteds);
    f.Optional("drawMethod", drawMethod);
    f.Optional("silent", silent);
}

} // namespace zelto
