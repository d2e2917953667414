// A granted reward that can show a stat's name in place of its amount.
#pragma once

#include "framework/ui/rewards/UIConsumedReward.h"

class UIConsumeRewardExt : public zelto::UIConsumedReward {
public:
    void SetData(const std::shared_ptr<ConsumedReward>& result) override;

    void Describe(Fields& f) override;

private:
    bool nameOrAmountStatOnly = false;
};
