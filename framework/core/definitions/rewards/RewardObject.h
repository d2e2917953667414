// One reward of any kind, seen uniformly. It holds its own copy, so it may outlive its bundle.
#pragma once

#include <variant>

#include "framework/core/definitions/rewards/Reward.h"

class RewardObject {
public:
    RewardObject() = default;
    RewardObject(CurrencyReward currency) : reward(std::move(currency)) {}
    RewardObject(ItemReward item) : reward(std::move(item)) {}
    RewardObject(ChestReward chest) : reward(std::move(chest)) {}
    RewardObject(StatReward stat) : reward(std::move(stat)) {}

    RewardType Type() const { return static_cast<RewardType>(reward.index()); }

    // Null for a reward of another type.
    const CurrencyReward* Currency() const { return std::get_if<CurrencyReward>(&reward); }
    const ItemReward* Item() const { return std::get_if<ItemReward>(&reward); }
    const ChestReward* Chest() const { return std::get_if<ChestReward>(&reward); }
    const StatReward* Stat() const { return std::get_if<StatReward>(&reward); }
    const BaseReward* OriginReward() const;

    Sprite Icon() const;
    Ref<Node> Prefab() const;
    std::string DisplayName() const;
    std::string AmountString() const;
    // A range is drawn anew at every call.
    int Amount() const;

private:
    template <class Result, class Ask>
    Result AskReward(Ask ask) const;

    // In the order of RewardType.
    std::variant<std::monostate, CurrencyReward, ItemReward, ChestReward, StatReward> reward;
};
