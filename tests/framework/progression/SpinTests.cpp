/*
 * Spins the wheel and opens boxes through their widgets or through SpinTicket, and checks that
 * price and prize stay in step. A wheel is created or refreshed by CreateOrUpdateSpinData before
 * it is used. The kill tests stop an earlier run at a chosen write, load the save again and accept
 * just a balance that fits the record beside it: a spin is refunded or paid, and a box or a point
 * reward is settled completely or not at all.
 */
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/hub/RewardConsumer.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/progression/gatcha/SpinTicket.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/progression/gatcha/widgets/UILuckyBox.h"
#include "framework/progression/gatcha/widgets/UISpin.h"
#include "framework/progression/gatcha/widgets/UISpinItem.h"
#include "framework/progression/gatcha/widgets/UISpinPointProgress.h"
#include "framework/progression/gatcha/widgets/UISpinPointReward.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/SaveGroup.h"
#include "tests/framework/progression/ProgressionWorld.h"

namespace zelto {

class SpinScreen : public ProgressionWorld {
protected:
    void SetUp() override {
        SetCatalogue("GatchaAsset", R"(
spins:
  - {id: 1, cost: {currencyId: 10, value: 100}, limitSpinAmount: 9,
     spinItems: [{id: 1, reward: PAY(1)}, {id: 2, reward: PAY(2)}, {id: 3, reward: PAY(3)}]})");
        UserGatcha::Ins()->CreateOrUpdateSpinData();
        UserCurrency::Get(Cash)->SetValue(1000);
        wheel = Build(R"(
zelto.UISpin: {rotator: "@Rotator", price: "@One", multiSpinPrice: "@Many", rotateDuration: 0.5, delayPerSpin: 0.5}
children:
  - {name: "${item}", each: [One, Many], use: framework/store/price, with: {currency: 10}}
  - name: Rotator
    children: [{name: Slot, each: [0, 120, 240], rotation: "${item}", zelto.UISpinItem: {}}])")
                    ->Get<UISpin>();
        wheel->onSpinStop.Add(App, [this](Ref<UISpinItem> item) {
            // The height 0.96 allows a tilt of about 16 degrees. The slots are 120 degrees apart,
            // so a neighbour of the prize can't pass.
            EXPECT_GT((item->GetNode().Rotation() * Vec3(0, 1, 0)).y, 0.96f) << "the prize isn't at the top";
            // An item's cash equals its id, so this sum is also the cash won.
            won += item->Config()->id;
            ++stops;
        });
        RunFrames(2);
    }

    Ref<UISpin> wheel;
    int won = 0;
    int stops = 0;
};

TEST_F(SpinScreen, EverySpinStopsOnItsPrizeAndNoneIsSoldDuringAnother) {
    wheel->Spin();
    wheel->MultiSpin();
    RunSeconds(1);
    // The first spin is free, and the multi-spin asked for while it turned was refused, so the
    // 1000 is untouched.
    EXPECT_EQ(Balance(), 1000 + won);
    wheel->Spin();
    RunSeconds(1);
    EXPECT_EQ(Balance(), 900 + won);

    wheel->MultiSpin();
    // One of the five prizes is in and the wheel is still busy, so the spin asked for next must be
    // refused too.
    RunUntil([&] { return stops == 3; });
    wheel->Spin();
    RunSeconds(8);
    EXPECT_EQ(stops, 7);
    EXPECT_EQ(Balance(), 500 + won);
    // The multi-spin cost 400 and added five stops to the earlier two. Those seven stops used up
    // just two of the nine spins.
    EXPECT_EQ(UserGatcha::Ins()->Spin()->SpinRemain(), 7);
}

TEST_F(SpinScreen, ClosingPaysWhatIsOwed) {
    int grants = 0;
    UserCurrency::Get(Cash)->SetValue(400);
    RewardConsumer::onRewardConsumed.Add(App, [&grants](RewardConsumer::Result) { ++grants; });
    wheel->MultiSpin();
    // At half a second a turn, at most two of the five prizes can be in when the screen goes. The
    // rest must still be granted, and none of them twice.
    RunSeconds(1.2f);
    wheel->GetNode().Destroy();
    RunSeconds(8);
    EXPECT_EQ(grants, 5);
}

using SpinAcrossAKill = ProgressionWorld;

TEST_F(SpinAcrossAKill, TheFreeSpinPaysOnce) {
    SetCatalogue("GatchaAsset", R"(
spins: [{id: 1, cost: {currencyId: 10, value: 100}, limitSpinAmount: 9, spinItems: [{id: 1, reward: PAY(5)}]}])");
    EarlierRun([] {
        UserGatcha::Ins()->CreateOrUpdateSpinData();
        const std::shared_ptr<Spin> wheel = UserGatcha::Ins()->Spin();
        ASSERT_TRUE(wheel->FreeSpin());
        // Nothing closes this run in order afterwards, so prize and used-up free spin must both be
        // on disk by now.
        SpinTicket::BuySingle(wheel).Redeem(wheel->Detail()->spinItems.front());
    });
    EXPECT_EQ(Balance(), 5);
    UserGatcha::Ins()->CreateOrUpdateSpinData();
    EXPECT_FALSE(UserGatcha::Ins()->Spin()->FreeSpin()) << "the prize was paid, but the spin is free again";
}

TEST_F(SpinAcrossAKill, APaidSpinIsRefundedOrPaid) {
    SetCatalogue("GatchaAsset", R"(
spins: [{id: 1, cost: {currencyId: 10, value: 100}, limitSpinAmount: 9, multiSpin: 2, multiSpinDiscount: 1,
         spinItems: [{id: 1, reward: PAY(5)}]}])");
    const auto buy = [](bool multi) {
        UserGatcha::Ins()->CreateOrUpdateSpinData();
        const std::shared_ptr<Spin> wheel = UserGatcha::Ins()->Spin();
        // Uses up the free spin first, so that the returned ticket is one that cost cash.
        if (wheel->FreeSpin()) SpinTicket::BuySingle(wheel).Redeem(wheel->Detail()->spinItems.front());
        return multi ? SpinTicket::BuyMulti(wheel) : SpinTicket::BuySingle(wheel);
    };
    const auto redeem = [](SpinTicket& ticket) {
        ticket.Redeem(UserGatcha::Ins()->Spin()->Detail()->spinItems.front());
    };
    const struct {
        const char* kill;
        std::function<void()> play;
        int64_t balance;
    } cases[] = {
        // From 1005 after the free spin's prize.
        {"while the wheel turns", [&] { buy(false); }, 1005},
        {"inside the prize's save",
         [&] {
             SpinTicket ticket = buy(false);
             // The payment's own group lands first.
             platform::DiskWriter::Drain();
             // Stops partway through the group's save. The prize must still arrive whole: 5 paid,
             // the price of 100 kept and no refund.
             platform::SaveGroup::onStep = [](int step) {
                 if (step == 2) _exit(0);
             };
             redeem(ticket);
         },
         1005 - 100 + 5},
        {"after one of a multi-spin's two prizes",
         [&] {
             // Two spins cost 200, since a discount of 1 takes nothing off. One pays its 5 and the
             // other's 100 comes back, which makes 910.
             SpinTicket ticket = buy(true);
             redeem(ticket);
         },
         1005 - 200 + 5 + 100},
    };
    for (const auto& [kill, play, balance] : cases) {
        SCOPED_TRACE(kill);
        EarlierRun([&] {
            UserCurrency::Get(Cash)->SetValue(1000);
            UserCurrency::Ins()->Save();
            play();
        });
        // The wheel's record refunds as it loads, which the login does at the start.
        EXPECT_TRUE(UserGatcha::Ins()->Owed().empty());
        EXPECT_EQ(Balance(), balance);
        // The refund has to be off the stored list as well, or another start could pay it again.
        EarlierRun([] { EXPECT_TRUE(LocalData::Stored<UserGatcha>()["owedSpins"].Items().empty()); });
        // The next case needs an empty save with its free spin unspent, or its sums wouldn't start
        // from 1005.
        LocalData::DeleteAll();
    }
}

TEST_F(SpinAcrossAKill, ALuckyBoxTakesItsPriceOnlyWithItsPrize) {
    std::string boxes;
    // All nine boxes pay the same, so it doesn't matter which prize is drawn. Doubled braces print
    // as single ones.
    for (int id = 1; id <= 9; ++id) boxes += fmt::format("{{id: {}, reward: PAY(5)}}, ", id);
    SetCatalogue("GatchaAsset", "luckyBoxes: [{id: 1, cost: {currencyId: 10, value: 100}, boxes: [" + boxes + "]}]");
    EarlierRun([] {
        LogIn();
        UserCurrency::Get(Cash)->SetValue(1000);
        // The 1000 must be on disk before the box is opened, as both expected balances start from
        // it.
        UserCurrency::Ins()->Save();
        const Ref<Node> screen = Build("{use: framework/progression/lucky-boxes}");
        RunFrames(2);
        platform::DiskWriter::Drain();
        // The kill strikes before the second write that the opening makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            if (++jobs == 2) _exit(0);
        };
        screen->GetInChildren<UILuckyBox>()->Get<Button>()->onClick();
    });
    LogIn();
    const auto opened =
        std::ranges::count_if(UserGatcha::Ins()->LuckyBoxes()->Boxes(), [](const auto& box) { return box->Opened(); });
    // An open box means 1000 - 100 + 5 = 905. With no box open, neither the price nor the prize
    // may show.
    EXPECT_EQ(Balance(), opened == 1 ? 905 : 1000) << opened << " boxes open";
}

TEST_F(SpinAcrossAKill, APointRewardIsPaidOnlyWithItsClaim) {
    SetCatalogue("GatchaAsset", R"(
spins: [{id: 1, pointEnabled: true, pointRewards: [{point: 5, reward: PAY(4)}], spinItems: [{id: 1, reward: PAY(1)}]}])");
    EarlierRun([] {
        LogIn();
        UserGatcha::Ins()->CreateOrUpdateSpinData();
        const std::shared_ptr<Spin> wheel = UserGatcha::Ins()->Spin();
        // Reaches the mark at 5 without a spin, so no item's prize mixes with the 4.
        wheel->AddPoint(5);
        const auto bar = Build("{use: framework/progression/spin-wheel}")->GetInChildren<UISpinPointProgress>();
        bar->SetSpin(wheel);
        bar->SetValue(5);
        platform::DiskWriter::Drain();
        // The kill strikes before the second write that the claim makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            if (++jobs == 2) _exit(0);
        };
        const Ref<UISpinPointReward> marker = bar->GetNode().GetInChildren<UISpinPointReward>();
        marker->onClaimed(*marker);
    });
    LogIn();
    UserGatcha::Ins()->CreateOrUpdateSpinData();
    // If the mark can still be claimed, the claim never reached the disk, and then its cash must
    // not have either.
    EXPECT_EQ(Balance(), UserGatcha::Ins()->Spin()->CanClaim(5) ? 0 : 4);
}

} // namespace zelto
