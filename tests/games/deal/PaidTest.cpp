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
        Store().script.payment = LocalStore::Payment::Defer;
        zelto::IAPManager::Ins()->DoPurchase(zelto::UserStore::Ins()->Find(zelto::ShippedProducts::TenMillion16.packageId));
        RunFrames(2);
        World::FindNode("ConfirmPurchase")->Get<Button>()->Click();
        RunSeconds(1.2f);
        EXPECT_FALSE(PaidTables::IsOwed(DealMode::p10Mil));
    });
    OpenDeal();
    Store().ApproveDeferred();
    RunSeconds(1.2f);
    platform::DiskWriter::Wait();
    RunFrames(2);
    EXPECT_TRUE(PaidTables::IsOwed(DealMode::p10Mil));
    EXPECT_FALSE(PaidTables::IsOwed(DealMode::p24_10Mil));

    PaidTables::Begin(DealMode::p10Mil, false);
    PaidTables::Begin(DealMode::p10Mil, false);
    EXPECT_EQ(PaidGames::Owed(zelto::ShippedProducts::TenMillion16.productId), 0);
    EXPECT_TRUE(PaidTables::IsOwed(DealMode::p10Mil)) << "a table begun is owed until its end";
    PaidTables::End(DealMode::p10Mil);
    EXPECT_FALSE(PaidTables::IsOwed(DealMode::p10Mil));
}

} // namespace
