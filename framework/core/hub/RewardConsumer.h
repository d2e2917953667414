// The one place where rewards reach the player. Each grant saves what it touched, and returns a record of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/definitions/rewards/ConsumedRewards.h"

struct RewardDetail;

namespace zelto {

struct IAPPackage;

// A reward that the catalogues don't know is logged and skipped.
class RewardConsumer {
public:
    using Result = std::shared_ptr<ConsumedRewards>;
    using OnDone = Callback<Result>;

    // Null when `multiply` is below 1. A bundle of one chest and nothing else is opened as by OpenChest.
    static Result ConsumeReward(const RewardDetail& reward, int multiply = 1, const std::string& source = {},
                                const std::string& sourceContent = {});
    // `reward` is the bundle that the store has settled on for the package.
    static Result ConsumeIAPPackage(const std::string& productId, const IAPPackage& package, const RewardDetail& reward,
                                    int multiply = 1);
    static Result OpenChest(const ChestDetail& chest, int multiply = 1, const OnDone& onCompleted = {});
    static Result OpenChest(const ChestDetail& chest, const OnDone& onCompleted);

    // "x2": pays an earlier grant's currencies, items and stats again, but not its chest keys, and saves them at once.
    static void ConsumeReward(const ConsumedRewards& consumedRewards);

    static inline Event<Result> onRewardConsumed;
    static inline Event<const IAPPackage&, Result> onIAPPackageConsumed;
    // A handler calls the callback once it has shown the opening. Without a handler it is called at once.
    static inline Event<const ChestDetail&, Result, OnDone> onChestOpened;
};

} // namespace zelto
