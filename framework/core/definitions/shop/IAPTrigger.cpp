/*
 * Lists the stored fields of a trigger, its conditions and its targeted contents.
 */
#include "framework/core/definitions/shop/IAPTrigger.h"

#include "engine/content/Fields.h"

namespace zelto {

void IAPTriggerCondition::Describe(Fields& f) {
    ComparableValueInt::Describe(f);
    f.Optional("scope", scope);
}

void IAPTriggerTargetedContent::Describe(Fields& f) {
    f.Optional("name", name);
    // Plain comparisons without a scope: only IAPTriggerCondition can name a currency instead of a
    // stat.
    f.Optional("userStats", userStats);
    f.Optional("contents", contents);
}

void IAPTrigger::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("locationId", locationId);
    f.Optional("frequences", frequences);
    f.Optional("sessionEvent", sessionEvent);
    f.Optional("triggerType", triggerType);
    // Both package lists below are stored whichever way this flag is set, so switching it loses
    // neither.
    f.Optional("userTargeted", userTargeted);
    f.Optional("nonTargetedPackageIds", nonTargetedPackageIds);
    f.Optional("targetedContents", targetedContents);
    f.Optional("conditions", conditions);
    f.Optional("actions", actions);
}

} // namespace zelto
