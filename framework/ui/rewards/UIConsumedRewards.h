// Shows all that one grant gave. The first UIConsumedReward below it is the template.
#pragma once

#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/rewards/UIConsumedReward.h"

namespace zelto {

class UIConsumedRewards : public Component {
public:
    const ConsumedRewards& RewardResults() const { return rewardResults; }
    // Hidden ones too.
    std::vector<Ref<UIConsumedReward>> UIRewards() const;

    void SetData(const ConsumedRewards& results);
    void Describe(Fields& f) override;

private:
    ConsumedRewards rewardResults;
    UIListContainer<std::shared_ptr<ConsumedReward>, UIConsumedReward> listContainer;
};

} // namespace zelto
