// Shows a bundle as one UIReward for each of its rewards. The first one below it is the template.
#pragma once

#include "framework/core/definitions/rewards/RewardDetail.h"
#include "framework/ui/lists/UIListContainer.h"
#include "framework/ui/rewards/UIReward.h"

namespace zelto {

class UIRewardDetail : public Component {
public:
    const RewardDetail& GetRewardDetail() const { return rewardDetail; }
    // Hidden ones too.
    std::vector<Ref<UIReward>> UIRewards() const;

    virtual void SetData(const RewardDetail& bundle);
    virtual void SetData(const std::vector<RewardObject>& rewards);

    void Describe(Fields& f) override;

private:
    RewardDetail rewardDetail;
    UIListContainer<RewardObject, UIReward> listContainer;
};

} // namespace zelto
