// The catalogue of unlock conditions, grouped by stat, and of what they unlock.
#pragma once

#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/progress/UnlockContentDetail.h"

namespace zelto {

class UnlockContentAsset : public BaseGroupAsset<UnlockContentAsset, UnlockConditionDetail, UnlockConditionGroup> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;
    int GetGroupId(const UnlockConditionDetail& condition) const override { return condition.groupId; }

    std::vector<int> StatIds() const;
    const UnlockConditionDetail* FindCondition(int unlockConditionId) const { return Find(unlockConditionId); }
    DataList FindConditions(int statId) const { return FindByGroup(statId); }
    // Of two with one id, the later.
    const UnlockContentDetail* FindContent(int unlockContentId) const;

    // Throws when its id is taken.
    void AddContent(UnlockContentDetail content);
    void RemoveContent(int unlockContentId);
    // Moves the content to the progress step that its condition stands for.
    void UpdateLinkedProgress(const UnlockContentDetail& content) const;

    std::vector<UnlockContentDetail> unlockContents;
};

} // namespace zelto
