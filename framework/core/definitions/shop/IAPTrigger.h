// Counts the player's actions, and then offers a package at a place in the app.
#pragma once

#include "framework/core/definitions/records/Cloneable.h"
#include "framework/core/definitions/records/Comparison.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

enum class TriggerType { AllConditionsMatched, AnyConditionMatched };
enum class Scope { UserStat, UserCurrency };

struct IAPTriggerCondition : ComparableValueInt {
    void Describe(Fields& f);

    Scope scope = Scope::UserStat; // what `contentId` names
};

// The packages for players whose stats all match.
struct IAPTriggerTargetedContent : Cloneable {
    void Describe(Fields& f);

    std::string name;
    std::vector<ComparableValueInt> userStats;
    std::vector<IAPPackageId> contents;
};

struct IAPTrigger : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    int locationId = NoId;
    int frequences = 1;   // counted actions that activate it
    int sessionEvent = 1; // how often it may fire
    TriggerType triggerType = TriggerType::AllConditionsMatched;
    bool userTargeted = false;
    std::vector<IAPPackageId> nonTargetedPackageIds;
    std::vector<IAPTriggerTargetedContent> targetedContents;
    std::vector<IAPTriggerCondition> conditions;
    std::vector<int> actions;
};

} // namespace zelto
