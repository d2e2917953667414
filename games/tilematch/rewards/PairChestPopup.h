// The chest of the pair mode: its rewards are reward objects (a bundle's, or Cash and one booster of the mode's
// booster chest), credited by whoever opens it in one save with what paid for it; the popup lays them out.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/motion/Routine.h"
#include "framework/core/definitions/rewards/RewardDetail.h"
#include "games/tilematch/rewards/ChestPopup.h"

namespace Ziriz2 {

enum class ChestRewardType { STAR = 0, LEVEL = 1, LEADERBOARD = 2, STARDAIlY = 3, BONUS = 4, DAILYPUZZLE = 5 };

using ChestRewards = std::vector<std::pair<RewardObject, int>>;

class ChestPopup : public Match3::ChestPopupBase {
public:
    // Draws the chest's rewards, credits them together with `record` (the counter that paid for it), and shows them.
    // `coinEarn` is the Cash of a chest that is not a star or level chest.
    // A running `sequence` of the opener waits while the chest shows.
    static Ref<ChestPopup> Open(ChestRewardType type, int coinEarn, const std::function<void()>& record = {},
                                const Tween& sequence = {});
    static Ref<ChestPopup> OpenBundle(ChestRewardType type, const RewardDetail& bundle,
                                      const std::function<void()>& record = {}, const Tween& sequence = {});

    // Each amount is read once, so that a ranged one shows what it pays.
    static ChestRewards Draw(ChestRewardType type, int coinEarn, const RewardDetail* bundle = nullptr);
    // Coins, hints, freezes and decor to the pending stats; Cash to the player's Cash; any other to its stat.
    static void Credit(const ChestRewards& rewards);
    // The chest animator's trigger for a type.
    static std::string Trigger(ChestRewardType type);

    void SetParams(ChestRewardType type, ChestRewards rewards);
    void CollectReward();

    void Describe(Fields& f) override;

private:
    static Ref<ChestPopup> ShowCredited(ChestRewardType type, ChestRewards rewards, const std::function<void()>& record,
                                        const Tween& sequence);
    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;
    Routine Opening();
    Routine LayOutAll();

    ChestRewardType chestRewardType = ChestRewardType::STAR;
    ChestRewards currentRewards;
};

} // namespace Ziriz2
