// A bundle of rewards: what a quest, a chest, a package or a step pays.
#pragma once

#include "framework/core/definitions/rewards/RewardObject.h"

struct RewardDetail : zelto::BaseData {
    using BaseData::BaseData;

    // Sorts the rewards into the lists of their kinds.
    static RewardDetail Of(const std::vector<RewardObject>& rewards);
    // A bundle that shows these rewards and gives nothing.
    static RewardDetail ForDisplay(std::vector<RewardObject> rewards);

    void Describe(Fields& f) override;
    // Chests first, then currencies, items and stats.
    std::vector<RewardObject> Rewards() const;

    std::vector<ChestReward> chests;
    std::vector<CurrencyReward> currencies;
    std::vector<ItemReward> items;
    std::vector<StatReward> stats;

private:
    std::vector<RewardObject> displayOnly;
};
