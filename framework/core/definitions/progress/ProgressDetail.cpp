/*
 * Resolves the ids that a progress step stores into the objects they name: its track through
 * StatProgressAsset, its contents and condition through UnlockContentAsset. Nothing found is kept,
 * so each call looks again and follows the current state of the catalogues, which must exist by
 * then.
 */
#include "framework/core/definitions/progress/ProgressDetail.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "framework/core/definitions/progress/StatProgressAsset.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"

namespace zelto {

void ProgressDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("groupId", groupId);
    f.Optional("statValue", statValue);
    f.Optional("downgradable", downgradable);
    f.Optional("requireValue", requireValue);
    f.Optional("unlockContent", unlockContent);
    f.Optional("customPrefab", customPrefab);
    f.Optional("unlockConditionId", unlockConditionId);
    f.Optional("unlockContentIds", unlockContentIds);
    f.Optional("reward", reward);
    f.Optional("premiumReward", premiumReward);
}

std::string ProgressDetail::ToString() const {
    return fmt::format("({},{})", statValue, requireValue);
}

const StatProgressGroupDetail* ProgressDetail::Group() const {
    return StatProgressAsset::Ins()->FindGroup(groupId);
}

// After looks for this very object in the track's list, so a step copied out of the list has no
// next, just like the last one.
const ProgressDetail* ProgressDetail::Next() const {
    const StatProgressGroupDetail* track = Group();
    return track ? track->After(*this) : nullptr;
}

// A step at 100 followed by one at 250 gives 150.
float ProgressDetail::StepToNext() const {
    const ProgressDetail* next = Next();
    return next ? static_cast<float>(next->requireValue - requireValue) : 0;
}

std::vector<const UnlockContentDetail*> ProgressDetail::UnlockContents() const {
    std::vector<const UnlockContentDetail*> contents;
    // One entry is pushed for each id, found or not, so the result matches unlockContentIds in
    // length and order.
    for (const int contentId : unlockContentIds) contents.push_back(UnlockContentAsset::Ins()->FindContent(contentId));
    return contents;
}

const UnlockConditionDetail* ProgressDetail::UnlockCondition() const {
    // A step without a condition is answered here, before the catalogue is needed.
    return unlockConditionId == NoId ? nullptr : UnlockContentAsset::Ins()->FindCondition(unlockConditionId);
}

void ProgressDetail::SetUnlockCondition(const UnlockConditionDetail* condition) {
    // Only the id is kept, so UnlockCondition finds the condition again only if UnlockContentAsset
    // holds it.
    unlockConditionId = condition ? condition->id : NoId;
}

std::string ProgressDetail::UnlockConditionName() const {
    const UnlockConditionDetail* condition = UnlockCondition();
    return condition ? condition->name : NoConditionName;
}

} // namespace zelto
