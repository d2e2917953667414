/*
 * Answers and edits which quest groups are fallbacks; a group that isn't listed counts as none.
 */
#include "app/features/dailyquests/DailyQuestAsset.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace Feature::DailyQuest {

REGISTER_CLASS(DailyQuestAsset);

void DailyQuestGroupConfig::Describe(Fields& f) {
    f.Required("groupId", groupId);
    f.Optional("isFallback", isFallback);
}

bool DailyQuestAsset::IsFallbackGroup(int groupId) const {
    return std::ranges::any_of(groups, [&](const auto& group) { return group.groupId == groupId && group.isFallback; });
}

// Clearing the flag removes the whole entry, and clearing it for an unlisted group does nothing.
// Setting it adds an entry or updates the one found, so repeated calls add no duplicate.
void DailyQuestAsset::SetFallbackGroup(int groupId, bool isFallback) {
    const auto found = std::ranges::find(groups, groupId, &DailyQuestGroupConfig::groupId);
    if (found == groups.end()) {
        if (isFallback) groups.push_back({groupId, true});
    } else if (isFallback) {
        found->isFallback = true;
    } else {
        groups.erase(found);
    }
}

void DailyQuestAsset::Describe(Fields& f) {
    f.Optional("enable", enable);
    f.Optional("groups", groups);
}

} // namespace Feature::DailyQuest
