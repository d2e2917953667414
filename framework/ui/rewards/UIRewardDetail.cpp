#include "framework/ui/rewards/UIRewardDetail.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(UIRewardDetail);

void UIRewardDetail::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("listContainer", listContainer);
}

// Collected afresh each time: a cache from the first call would miss the widgets that a later, longer list adds.
std::vector<Ref<UIReward>> UIRewardDetail::UIRewards() const {
    return GetNode().GetAllInChildren<UIReward>(Search::IncludeInactive);
}

void UIRewardDetail::SetData(const RewardDetail& bundle) {
    rewardDetail = bundle;
    listContainer.SetList(this, rewardDetail.Rewards());
}

void UIRewardDetail::SetData(const std::vector<RewardObject>& rewards) {
    rewardDetail = RewardDetail::Of(rewards);
    listContainer.SetList(this, rewards);
}

} // namespace zelto
