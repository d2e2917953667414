// One step of a progress track.
#pragma once

#include "engine/scene/Template.h"
#include "framework/core/definitions/rewards/RewardDetail.h"

namespace zelto {

struct StatProgressGroupDetail;
struct UnlockConditionDetail;
struct UnlockContentDetail;

struct ProgressDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;
    std::string ToString() const override;

    const StatProgressGroupDetail* Group() const;
    // Null on the last step.
    const ProgressDetail* Next() const;
    // The progress between this step and the next; 0 on the last.
    float StepToNext() const;

    // Holds null for an id that names no content.
    std::vector<const UnlockContentDetail*> UnlockContents() const;
    const UnlockConditionDetail* UnlockCondition() const;
    void SetUnlockCondition(const UnlockConditionDetail* condition);
    std::string UnlockConditionName() const;

    std::string displayName;
    Sprite icon;
    int groupId = 0;
    int statValue = 0;        // the value of the step stat that marks this step
    bool downgradable = true; // the player drops from it when progress falls short
    int requireValue = 0;
    bool unlockContent = false;
    Template<> customPrefab; // of a UIStatProgress
    int unlockConditionId = NoId;
    std::vector<int> unlockContentIds;
    RewardDetail reward;
    RewardDetail premiumReward;
};

} // namespace zelto
