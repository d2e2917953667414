// The pair mode's reward bundles and its reward reveal: a rewritten reward keeps the configuration as it was, and the
// reveal shows the first reward, holds the caller's sequence while it shows and closes by its tap alone, paying nothing
// itself.
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "games/tilematch/rewards/ShowReward.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

constexpr int Coin = 1002;

CurrencyReward Coins(float min, float max) {
    CurrencyReward coins;
    coins.contentId = Coin;
    coins.amount = {min, max};
    coins.useRange = min != max;
    return coins;
}

TEST(TileMatchRewardHelper, BundlesSortRewardsByKindAndAChangeFixesTheAmount) {
    StatReward stat;
    stat.contentId = 20;
    stat.value = 3;
    const RewardObject rewards[] = {Coins(1, 5), stat, RewardObject()};
    const RewardDetail bundle = RewardHelper::CreateNewRewardDetail(rewards);
    EXPECT_EQ(bundle.currencies.size(), 1u);
    EXPECT_EQ(bundle.stats.size(), 1u);
    EXPECT_EQ(bundle.Rewards().size(), 2u);

    RewardDetail one = RewardHelper::CreateNewRewardDetail(RewardObject(Coins(2, 2)));
    RewardHelper::AddRewardOj(one, stat);
    EXPECT_EQ(one.Rewards().size(), 2u);

    const RewardObject ranged(Coins(1, 5));
    const RewardObject fixed = RewardHelper::ChangeData(ranged, 7);
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(fixed.Amount(), 7);
    // No icon given keeps the reward's own; the original stays ranged.
    EXPECT_EQ(fixed.Icon(), ranged.Icon());
    EXPECT_TRUE(ranged.Currency()->useRange);
    EXPECT_EQ(RewardHelper::ChangeData(RewardObject(stat), 9).Stat()->value, 9);
}

TEST(TileMatchShowReward, ShowsTheFirstRewardHoldsTheSequenceAndItsTapOnlyCloses) {
    int ticks = 0;
    const Tween sequence = Tween::Float(App, 0, 1, 100, [&](float) { ++ticks; });
    const double before = zelto::UserCurrency::Get(Coin)->Value();
    const Ref<ShowRewardPopup> popup = ShowRewardPopup::Show(
        RewardHelper::CreateNewRewardDetail(RewardObject(Coins(30, 30))), ShowRewardTrigger::fortune2, sequence);
    RunSeconds(0.5f);
    EXPECT_EQ(World::FindNode("Amount")->Get<Label>()->Text(), "x30");
    // A second call while it shows keeps the one popup and what it shows.
    EXPECT_EQ(ShowRewardPopup::Show(RewardHelper::CreateNewRewardDetail(RewardObject(Coins(5, 5))),
                                    ShowRewardTrigger::fortune1, sequence),
              popup);
    RunSeconds(0.5f);
    EXPECT_EQ(World::FindNode("Amount")->Get<Label>()->Text(), "x30");
    const int held = ticks;
    RunSeconds(0.5f);
    EXPECT_EQ(ticks, held);

    // The tap counts only once its button is in.
    EXPECT_FALSE(World::FindNode("TapArea")->Get<Button>()->Interactable());
    RunSeconds(2.5f);
    ASSERT_TRUE(World::FindNode("TapArea")->Get<Button>()->Interactable());
    World::FindNode("TapArea")->Get<Button>()->Click();
    RunSeconds(1);
    EXPECT_EQ(Popups::VisibleCount(), 0);
    EXPECT_FALSE(ShowRewardPopup::Ins());
    EXPECT_EQ(zelto::UserCurrency::Get(Coin)->Value(), before);
    RunSeconds(0.5f);
    EXPECT_GT(ticks, held);
}

} // namespace
} // namespace Ziriz2
