// A reward widget that shortens its amount with one digit setting above a threshold and another at or below it.
#pragma once

#include "framework/ui/rewards/UIReward.h"

namespace CoreKavo {

class UIRewardExt : public zelto::UIReward {
public:
    void Describe(Fields& f) override;
    using zelto::UIReward::SetData;
    void SetData(const RewardObject& shown) override;

    int Digit() const { return Reward().Amount() > condition ? digit1 : digit2; }
    int Precision() const { return Reward().Amount() > condition ? precision1 : precision2; }

    int condition = 1000000;
    int digit1 = 3;
    int precision1 = 2;
    int digit2 = 4;
    int precision2 = 2;
};

} // namespace CoreKavo
