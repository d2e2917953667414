// A quest group's point bar, with a reward standing at each threshold.
#pragma once

#include "engine/ui/progress/ProgressBar.h"
#include "framework/progression/quests/QuestGroup.h"
#include "framework/progression/quests/widgets/UIQuestPointReward.h"
#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

class UIQuestPointProgress : public Component {
public:
    const std::shared_ptr<zelto::QuestGroup>& QuestGroup() const { return group; }
    int MaxRequired() const { return maxRequired; }

    // A group without point rewards is ignored.
    void SetQuestGroup(const std::shared_ptr<zelto::QuestGroup>& questGroup);
    void SetValue(int point);
    virtual void OnRewardClicked(UIQuestPointReward& uiQuestKeyReward);
    void DoClaimReward(UIQuestPointReward& uiQuestKeyReward, int multiply);

    void Describe(Fields& f) override;

private:
    Ref<Label> progressText;
    Ref<ProgressBar> progressor;
    // Its rectangle spans the bar.
    Ref<Node> rewardContainer;

    std::shared_ptr<zelto::QuestGroup> group;
    int maxRequired = 0;
    UIListContainer<const PointReward*, UIQuestPointReward> rewards;
};

} // namespace zelto
