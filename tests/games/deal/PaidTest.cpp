#include "app/shell/player/Currencies.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/deal/DealPrize.h"
#include "games/deal/GameManager.h"
#include "games/deal/offers/PaidTables.h"
#include "games/deal/screens/EndGameView.h"
#include "platform/storage/DiskWriter.h"
#include "platform/store/LocalStore.h"
#include "tests/games/deal/DealGame.h"
#include "tests/support/Harness.h"

namespace {

using platform::LocalStore;

void OpenDeal() {
    Finish(Scenes::Load("Main"));
    Instantiate("app/shell/services");
    zelto::IAPManager::Ins()->Init();
    RunFrames(10);
}

LocalStore& Store() {
    return dynamic_cast<LocalStore&>(platform::Store::Current());
}

// Asks for the package, confirms, and leaves the store holding the order for approval.
void DeferOrder(int packageId) {
    Store().script.payment = LocalStore::Payment::Defer;
    zelto::IAPManager::Ins()->DoPurchase(zelto::UserStore::Ins()->Find(packageId));
    RunFrames(2);
    World::FindNode("ConfirmPurchase")->Get<Button>()->Click();
    RunSeconds(1.2f);
}

void ApproveOrder() {
    Store().ApproveDeferred();
    RunSeconds(1.2f);
    platform::DiskWriter::Wait();
    RunFrames(2);
}

// A prize decided and not yet paid, as a kill leaves it, is paid once at the next start: with the deal counted, and
// not again at a second start or at a Continue.
TEST(DealPrize, APrizeThatAKillKeptFromContinueIsPaidOnceAtTheNextStart) {
    EarlierRun([] {
        OpenDeal();
        GameManager::Ins()->currentMode = DealMode::p1000;
        GameManager::Ins()->DecidePrize(1'000);
        DealPrize::Owe(2'000, DealMode::p1000, true);
    });
    EarlierRun([] {
        OpenDeal();
        RunSeconds(3);
        EXPECT_EQ(Cash::Value(), 2'000);
        EXPECT_EQ(UserSaveData::Ins()->dealCount, 1);
        EXPECT_FALSE(DealPrize::IsOwed());
    });
    OpenDeal();
    RunSeconds(3);
    // A game that ended with nothing decided (no deal, no refusal) has nothing owed.
    GameManager::Ins()->acceptedOffer = 500;
    EndGameView::Show(true);
    RunUntil([] { return static_cast<bool>(World::FindNode("Continue")); });
    World::FindNode("Continue")->Get<Button>()->onClick();
    EXPECT_EQ(Cash::Value(), 2'000) << "a prize never decided in this game was paid";
    EXPECT_EQ(UserSaveData::Ins()->dealCount, 1);
}

// The store holds a $10M order for approval, so that the attempt fails; approved in a later run, the order still
// holds its table, and one game is owed, not two.
TEST(PaidTables, ADeferredOrderApprovedAfterARestartHoldsItsTable) {
    EarlierRun([] {
        OpenDeal();
        DeferOrder(zelto::ShippedProducts::TenMillion16.packageId);
        EXPECT_FALSE(PaidTables::IsOwed(DealMode::p10Mil));
    });
    OpenDeal();
    ApproveOrder();
    EXPECT_TRUE(PaidTables::IsOwed(DealMode::p10Mil));
    EXPECT_FALSE(PaidTables::IsOwed(DealMode::p24_10Mil));

    PaidTables::Begin(DealMode::p10Mil, false);
    PaidTables::Begin(DealMode::p10Mil, false);
    EXPECT_EQ(PaidGames::Owed(zelto::ShippedProducts::TenMillion16.productId), 0);
    EXPECT_TRUE(PaidTables::IsOwed(DealMode::p10Mil)) << "a table begun is owed until its end";
    PaidTables::End(DealMode::p10Mil);
    EXPECT_FALSE(PaidTables::IsOwed(DealMode::p10Mil));
}

// A top-up whose order is approved in a later run, outside any game, is held rather than lost or spun on no board;
// the next top-up choice spins it unpaid, for the bought values, once.
TEST(PaidTopUp, ADeferredOrderApprovedAfterARestartIsSpunAtTheNextChoice) {
    const std::string_view topUp = zelto::ShippedProducts::TopUp.productId;
    EarlierRun([] {
        OpenDeal();
        DeferOrder(zelto::ShippedProducts::TopUp.packageId);
    });
    OpenDeal();
    EXPECT_EQ(PaidGames::Owed(topUp), 0) << "an order awaiting approval held its spin";
    ApproveOrder();
    EXPECT_EQ(PaidGames::Owed(topUp), 1);

    const Ref<GameManager> game = BeginGame(DealMode::p500);
    RunUntil([&] { return game->CanTopUp(); }, 120);
    EXPECT_EQ(game->topUpMultiplier, 1) << "the approval spun outside the choice";
    game->DOTopUpCoroutine();
    RunUntil([&] { return game->topUpMultiplier > 1; }, 120);
    EXPECT_GE(game->topUpMultiplier, 20) << "the held top-up was spun for the ad's values";
    EXPECT_EQ(PaidGames::Owed(topUp), 0);
}

} // namespace
