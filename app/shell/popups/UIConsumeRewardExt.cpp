/*
 * Lets the base class fill in the reward, then puts the stat's name where the amount stood if the
 * scene asks for it.
 */
#include "app/shell/popups/UIConsumeRewardExt.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"

REGISTER_CLASS(UIConsumeRewardExt);

void UIConsumeRewardExt::SetData(const std::shared_ptr<ConsumedReward>& result) {
    UIConsumedReward::SetData(result);
    // Comes after the base call, so that the name has the last word.
    if (amountText && nameOrAmountStatOnly && result->type == RewardType::Stat) amountText->SetTerm(result->name);
}

void UIConsumeRewardExt::Describe(Fields& f) {
    UIConsumedReward::Describe(f);
    f.Optional("nameOrAmountStatOnly", nameOrAmountStatOnly);
}
