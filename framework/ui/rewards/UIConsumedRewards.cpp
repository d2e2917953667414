#include "framework/ui/rewards/UIConsumedRewards.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(UIConsumedRewards);

void UIConsumedRewards::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("listContainer", listContainer);
}

// Collected afresh each time: a cache from the first call would miss the widgets that a later, longer list adds.
std::vector<Ref<UIConsumedReward>> UIConsumedRewards::UIRewards() const {
    return GetNode().GetAllInChildren<UIConsumedReward>(Search::IncludeInactive);
}

void UIConsumedRewards::SetData(const ConsumedRewards& results) {
    rewardResults = results;
    listContainer.SetList(this, rewardResults.list);
}

} // namespace zelto
