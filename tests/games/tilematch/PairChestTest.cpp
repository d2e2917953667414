// The pair mode's chest: a star or level chest pays the configured Cash and one booster whatever it was given, the
// coins reach the player's Cash, and what the chest pays and what paid for it are on disk together; the home's two
// chests open at their marks.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/rewards/ChestWidgets.h"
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
    EXPECT_EQ(World::FindNode("Reward0")->FindChild("Amount")->Get<Label>()->Text(), "70");
    EXPECT_FALSE(World::FindNode("Reward1"));
}

TEST(TileMatchPairChest, TheHomeChestsOpenAtTheirMarkAndStartAgain) {
    const Ref<Node> home = Build(R"(
children:
  - {name: StarChest, use: games/tilematch/rewards/chest-card, with: {button: StarButton},
     Ziriz2.UIStarChest: {button: "@StarButton", barMask: "@Fill", progressText: "@Count", claimNote: "@Ready"}}
  - {name: LevelChest, use: games/tilematch/rewards/chest-card, with: {button: LevelButton},
     Ziriz2.UILevelChest: {button: "@LevelButton", barMask: "@Fill", progressText: "@Count", claimNote: "@Ready"}}
)");
    const MatchGameConfig& config = *MatchGameConfig::Ins();
    const auto count = [&](const char* chest) {
        return home->FindChild(chest)->FindDescendant("Count")->Get<Label>()->Text();
    };
    const auto ready = [&](const char* chest, const char* button) {
        return home->FindChild(chest)->FindDescendant(button)->Get<Button>()->Interactable();
    };
    MatchSaveData::Ins()->star = config.starChestAmount - 1;
    UserProperty::MatchLevel.Set(MatchSaveData::Ins()->nextLevelChest);
    RunFrames(1);
    home->FindChild("StarChest")->Get<UIStarChest>()->UpdateUI();
    EXPECT_EQ(count("StarChest"),
              std::to_string(config.starChestAmount - 1) + "/" + std::to_string(config.starChestAmount));
    EXPECT_FALSE(ready("StarChest", "StarButton"));
    EXPECT_FALSE(ready("LevelChest", "LevelButton"));
    // Below its mark a chest doesn't open.
    home->FindChild("StarChest")->Get<UIStarChest>()->OpenChest();
    EXPECT_EQ(Popups::VisibleCount(), 0);

    const int chestLevel = MatchSaveData::Ins()->nextLevelChest;
    MatchSaveData::Ins()->star = config.starChestAmount;
    UserProperty::MatchLevel.Set(chestLevel + 1);
    home->FindChild("StarChest")->Get<UIStarChest>()->UpdateUI();
    home->FindChild("LevelChest")->Get<UILevelChest>()->UpdateUI();
    EXPECT_TRUE(ready("StarChest", "StarButton"));
    EXPECT_TRUE(ready("LevelChest", "LevelButton"));
    const double cash = Cash::Value();
    home->FindChild("StarChest")->Get<UIStarChest>()->OpenChest();
    home->FindChild("LevelChest")->Get<UILevelChest>()->OpenChest();
    EXPECT_EQ(MatchSaveData::Ins()->star, 0);
    EXPECT_EQ(MatchSaveData::Ins()->nextLevelChest, chestLevel + config.levelChestStamp);
    EXPECT_EQ(Cash::Value(), cash + config.starChestCoin + config.levelChestCoin);
    EXPECT_FALSE(ready("StarChest", "StarButton"));
    EXPECT_FALSE(ready("LevelChest", "LevelButton"));
}

} // namespace
} // namespace Ziriz2
