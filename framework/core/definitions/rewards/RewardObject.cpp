/*
 * Answers the same questions for whichever kind of reward is held, by visiting the variant through
 * AskReward. Amounts make an exception for a stat: its value is used in place of the amount range.
 */
#include "framework/core/definitions/rewards/RewardObject.h"

template <class Result, class Ask>
Result RewardObject::AskReward(Ask ask) const {
    const auto askUnlessEmpty = [&]<class Kind>(const Kind& held) -> Result {
        // The test must be made at compile time: monostate has no Icon() or DisplayName(), so
        // passing it to `ask` would not compile.
        if constexpr (std::is_same_v<Kind, std::monostate>) {
            return {};
        } else {
            return ask(held);
        }
    };
    return std::visit(askUnlessEmpty, reward);
}

const BaseReward* RewardObject::OriginReward() const {
    // The pointer leads into this object, so it must not be used after the RewardObject is
    // destroyed or assigned.
    return AskReward<const BaseReward*>([](const BaseReward& held) { return &held; });
}

Sprite RewardObject::Icon() const {
    // Taken as auto, since BaseReward has no Icon() and the kind's own must be called.
    return AskReward<Sprite>([](const auto& held) { return held.Icon(); });
}

Ref<Node> RewardObject::Prefab() const {
    return Item() ? Item()->Prefab() : nullptr;
}

std::string RewardObject::DisplayName() const {
    return AskReward<std::string>([](const auto& held) { return held.DisplayName(); });
}

std::string RewardObject::AmountString() const {
    if (Stat()) return std::to_string(Stat()->value);
    return AskReward<std::string>([](const BaseReward& held) { return held.AmountString(); });
}

int RewardObject::Amount() const {
    if (Stat()) return Stat()->value;
    return AskReward<int>([](const BaseReward& held) { return held.amount.RandomInt(); });
}
