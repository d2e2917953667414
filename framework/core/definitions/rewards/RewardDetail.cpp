/*
 * Sorts a mixed list of rewards into four typed lists, and joins them again into one list of
 * copies.
 */
#include "framework/core/definitions/rewards/RewardDetail.h"

#include "engine/content/Fields.h"

RewardDetail RewardDetail::Of(const std::vector<RewardObject>& rewards) {
    RewardDetail bundle;
    for (const RewardObject& reward : rewards) {
        // A RewardObject holds at most one kind, so at most one of these tests succeeds, and an
        // empty one is dropped. Item A, chest B and item C come back from Rewards() as B, A, C.
        if (reward.Chest()) bundle.chests.push_back(*reward.Chest());
        if (reward.Currency()) bundle.currencies.push_back(*reward.Currency());
        if (reward.Item()) bundle.items.push_back(*reward.Item());
        if (reward.Stat()) bundle.stats.push_back(*reward.Stat());
    }
    return bundle;
}

RewardDetail RewardDetail::ForDisplay(std::vector<RewardObject> rewards) {
    RewardDetail bundle;
    // The four typed lists stay empty and Describe does not name displayOnly, so these rewards are
    // seen through Rewards() alone.
    bundle.displayOnly = std::move(rewards);
    return bundle;
}

void RewardDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("chests", chests);
    f.Optional("currencies", currencies);
    f.Optional("items", items);
    f.Optional("stats", stats);
}

std::vector<RewardObject> RewardDetail::Rewards() const {
    std::vector<RewardObject> rewards = displayOnly;
    rewards.insert(rewards.end(), chests.begin(), chests.end());
    rewards.insert(rewards.end(), currencies.begin(), currencies.end());
    rewards.insert(rewards.end(), items.begin(), items.end());
    rewards.insert(rewards.end(), stats.begin(), stats.end());
    return rewards;
}
