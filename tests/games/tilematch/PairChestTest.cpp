// The pair mode's chest: a star or level chest pays the configured Cash and one booster whatever it was given, the
// coins reach the player's Cash, and what the chest pays and what paid for it are on disk together.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

TEST(TileMatchPairChest, AStarChestPaysItsCashAndOneBoosterAndAKillKeepsBoth) {
    EarlierRun([] {
        MatchSaveData::Ins()->star = 240;
        MatchSaveData::Ins()->Save();
        // Given coins, a star chest still pays its own.
        ChestPopup::Open(ChestRewardType::STAR, 999, [] { MatchSaveData::Ins()->star = 0; });
        // Killed here.
    });
    EXPECT_EQ(MatchSaveData::Ins()->star, 0);
    // A first run starts with no Cash.
    EXPECT_EQ(Cash::Value(), MatchGameConfig::Ins()->starChestCoin);
    EXPECT_EQ(UserProperty::UserHint() + UserProperty::UserFreezy(), 1);
}

TEST(TileMatchPairChest, OtherChestsHoldTheirCashAloneAndTheSlotsComeOut) {
    EXPECT_EQ(ChestPopup::Draw(ChestRewardType::LEADERBOARD, 0).size(), 0u);
    const ChestRewards drawn = ChestPopup::Draw(ChestRewardType::LEADERBOARD, 70);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].second, 70);
    // Without a booster chest a star chest holds its coins alone.
    MatchGameConfig::Ins()->chestConfigs.clear();
    EXPECT_EQ(ChestPopup::Draw(ChestRewardType::STAR, 0).size(), 1u);

    ChestPopup::Open(ChestRewardType::LEADERBOARD, 70);
    RunSeconds(4.5f);
    ASSERT_TRUE(World::FindNode("Reward0"));
    EXPECT_EQ(World::FindNode("Reward0")->FindChild("Amount")->Get<Label>()->Text(), "x70");
    EXPECT_FALSE(World::FindNode("Reward1"));
}

} // namespace
} // namespace Ziriz2
