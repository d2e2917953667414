// The wheel's point track, with a reward standing at each threshold.
#pragma once

#include "engine/ui/progress/ProgressBar.h"
#include "framework/progression/gatcha/Spin.h"
#include "framework/progression/gatcha/widgets/UISpinPointReward.h"
#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

class UISpinPointProgress : public Component {
public:
    const std::shared_ptr<zelto::Spin>& Spin() const { return spin; }
    int MaxRequired() const { return maxRequired; }

    // A wheel without point rewards is ignored.
    void SetSpin(const std::shared_ptr<zelto::Spin>& wheel);
    void SetValue(int point);

    void Describe(Fields& f) override;

protected:
    virtual void OnRewardClicked(UISpinPointReward& marker);
    void DoClaimReward(UISpinPointReward& marker, int multiply);

private:
    Ref<ProgressBar> progressor;
    // Its rectangle spans the bar.
    Ref<Node> rewardContainer;

    std::shared_ptr<zelto::Spin> spin;
    int maxRequired = 0;
    UIListContainer<const PointReward*, UISpinPointReward> markers;
};

} // namespace zelto
