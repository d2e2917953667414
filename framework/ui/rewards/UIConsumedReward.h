// Shows one reward that has been granted. Every part is optional.
#pragma once

#include <memory>

#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace zelto {

class UIConsumedReward : public BaseUIData<std::shared_ptr<ConsumedReward>> {
public:
    const std::shared_ptr<ConsumedReward>& RewardResult() const { return rewardResult; }
    // The copy of the reward's own node, if it has one.
    const Ref<Node>& RewardPrefab() const { return rewardPrefab; }

    void SetData(const std::shared_ptr<ConsumedReward>& result) override;
    void Describe(Fields& f) override;

protected:
    Ref<Label> nameText;
    Ref<Label> amountText;
    Ref<Image> icon;
    Ref<Node> prefabContainer;

private:
    std::shared_ptr<ConsumedReward> rewardResult;
    Ref<Node> rewardPrefab;
};

} // namespace zelto
