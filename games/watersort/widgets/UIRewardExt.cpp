/*
 * Replaces the base widget's amount text with a shortened one.
 */
#include "games/watersort/widgets/UIRewardExt.h"

#include "engine/content/Fields.h"
#include "framework/core/texts/NumberExt.h"

namespace CoreKavo {

REGISTER_CLASS(UIRewardExt);

void UIRewardExt::Describe(Fields& f) {
    UIReward::Describe(f);
    f.Optional("condition", condition);
    f.Optional("digit1", digit1);
    f.Optional("precision1", precision1);
    f.Optional("digit2", digit2);
    f.Optional("precision2", precision2);
}

void UIRewardExt::SetData(const RewardObject& shown) {
    // The base goes first, since Reward(), which Digit() and Precision() also read, is its record.
    // By default 1500000 takes digit1, while exactly 1000000 takes digit2.
    UIReward::SetData(shown);
    if (!amountText) return;
    // The base puts the "x" in front.
    SetAmountText(NumberExt::ToShortString(static_cast<int64_t>(Reward().Amount()), Digit(), Precision()));
}

} // namespace CoreKavo
