// One reward record on a screen: its icon and amount ("+5"), or for a currency its name, icon and amount.
#pragma once

#include <string>

#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/core/definitions/rewards/Reward.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace CoreKavo {

template <class T>
class AbsBaseRewardItem : public zelto::BaseUIData<T> {
public:
    void SetData(const T& reward) override;
    void Describe(Fields& f) override;

    Ref<Image> icon;
    Ref<Label> txtAmount;
    std::string prefixAmount = "+";
};

class UIBaseRewardItem : public AbsBaseRewardItem<BaseReward> {};

class UICurrencyRewardItem : public zelto::BaseUIData<CurrencyReward> {
public:
    void SetData(const CurrencyReward& reward) override;
    void Describe(Fields& f) override;

    Ref<Image> icon;
    Ref<Label> txtName;
    Ref<Label> txtAmount;
};

} // namespace CoreKavo
