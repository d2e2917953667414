/*
 * Plays purchases through IAPManager against a local store whose script sets how a payment ends,
 * whether it connects and how it restores. Pay leaves a paid order on its way, and it arrives once
 * about a second has run. The manager grants an arrived order, saves the grant and only then
 * confirms it to the store, so an order cut off at any of these steps must end up granted exactly
 * once. The diary lists the events heard in the current run, and Amount gives the resulting
 * balance.
 */
#include <chrono>
#include <future>

#include <unistd.h>

#include "framework/store/purchases/PurchasedProducts.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/Preferences.h"
#include "tests/framework/store/StoreWorld.h"

namespace zelto {
namespace {

using testing::ElementsAre;
using Payment = platform::LocalStore::Payment;

class Purchases : public StoreWorld {};

TEST_F(Purchases, FirstBuyPaysDoubleThenSingle) {
    StartStore();
    Buy(Purse);
    // The purse pays 100 coins, doubled to 200 on the first purchase. The second adds a plain 100,
    // which makes 300.
    EXPECT_EQ(Amount(Coin), 200);
    Buy(Purse);
    EXPECT_EQ(Amount(Coin), 300);
    EXPECT_EQ(UserStore::Ins()->TotalBuy(), 2);
}

TEST_F(Purchases, OrderPaidBeforeAKillIsGrantedOnce) {
    EarlierRun([this] {
        StartStore();
        // The run ends without waiting for the order, so it is paid for but not yet granted.
        Pay(Purse);
    });
    EarlierRun([this] { StartStore(); });
    StartStore();
    EXPECT_EQ(Amount(Coin), 200);
    // The silent diary shows that this run granted nothing: the 200 coins come from the save of
    // the run before it.
    EXPECT_THAT(diary->heard, ElementsAre());
}

TEST_F(Purchases, TheStoreKeepsAPaidOrderUntilItsGrantIsOnDiskAndADeliveryMeanwhileGrantsNothing) {
    StartStore();
    Pay(Purse);
    RunFrames(2);
    // Earlier saves are let through first, so that the hook below holds back the save of the grant
    // and not one of theirs.
    platform::DiskWriter::Wait();
    // Paid for, the order is on its way: a slow disk holds its grant's save, and after a few seconds lets a store that
    // waits for it go on.
    std::promise<void> release;
    // The deadline is fixed once, here, so several held writes together wait no more than five
    // seconds. A shared future lets each of them wait for the same release.
    platform::DiskWriter::beforeJob = [released = release.get_future().share(),
                                       until = std::chrono::steady_clock::now() + std::chrono::seconds(5)] {
        released.wait_until(until);
    };
    RunSeconds(1.2f);
    // Delivers the same order a second time while its first grant is still waiting for the disk.
    LocalStore().FetchPurchases();
    RunFrames(2);
    EXPECT_EQ(LocalStore().Purchases().size(), 1u) << "the store consumed the order before its grant was on disk";

    release.set_value();
    platform::DiskWriter::Wait();
    platform::DiskWriter::beforeJob = nullptr;
    // The store hears of the confirmation in these frames, so the list is fetched again only after
    // them.
    RunFrames(2);
    LocalStore().FetchPurchases();
    RunFrames(2);
    EXPECT_THAT(LocalStore().Purchases(), testing::IsEmpty());
    EXPECT_EQ(Amount(Coin), 200);
    // A single "got purse" and 200 coins show that the second delivery granted nothing.
    EXPECT_THAT(diary->heard, ElementsAre("begin", "got purse"));
}

TEST_F(Purchases, AnOrderGrantedJustBeforeAKillIsConfirmedAtTheRestartAndNotPaidAgain) {
    EarlierRun([this] {
        StartStore();
        // Struck once the grant is on the disk, before the store has heard of it.
        LocalStore().onPurchasePending.Add(App, [](const platform::Order&) {
            // Draining puts the grant on the disk, which makes this the moment between saving and
            // confirming.
            platform::DiskWriter::Drain();
            std::fflush(nullptr);
            // _exit skips destructors and exit handlers, much as a kill would, and does not flush
            // stdio, hence the flush before it. The exit code is 0 only if no check has failed in
            // this run.
            _exit(testing::Test::HasFailure());
        });
        Pay(Purse);
        RunSeconds(1.2f);
        ADD_FAILURE() << "the order never arrived";
    });
    StartStore();
    platform::DiskWriter::Wait();
    // The store still lists the order after the restart. The manager must know it from the save,
    // confirm it and pay nothing, which leaves 200 coins, a silent diary and an empty list.
    LocalStore().FetchPurchases();
    RunFrames(2);
    EXPECT_EQ(Amount(Coin), 200);
    EXPECT_THAT(diary->heard, ElementsAre());
    EXPECT_THAT(LocalStore().Purchases(), testing::IsEmpty());
}

// The first attempt is cancelled when the player is asked, the second is declined at payment and
// the third is put off for approval. Each "begin" is followed by one ending, so the next purchase
// can start.
TEST_F(Purchases, EveryWayOfNotBuyingEndsTheAttempt) {
    StartStore();
    Buy(Purse, "CancelPurchase");
    LocalStore().script.payment = Payment::Decline;
    Buy(Purse);
    LocalStore().script.payment = Payment::Defer;
    Buy(Purse);
    EXPECT_THAT(diary->heard,
                ElementsAre("begin", "UserCancelled", "begin", "PaymentDeclined", "begin", "AwaitingApproval"));
    EXPECT_EQ(Amount(Coin), 0);
}

TEST_F(Purchases, LateOrderDoesNotTakeThePackageOfARunningPurchase) {
    StartStore();
    LocalStore().script.payment = Payment::Defer;
    Buy(Purse);
    LocalStore().script.payment = Payment::Approve;
    Pay(Chest);
    // The chest's purchase is still running, so this one is turned away and the chest stays the
    // package in process.
    IAPManager::Ins()->DoPurchase(UserStore::Ins()->Find(Crown));
    EXPECT_EQ(IAPManager::Ins()->ProcessingPackage()->DetailId(), Chest);

    // The purse's order arrives while the chest is in process. It has to be granted by its own
    // product, giving 200 coins and no hints. The chest's 10 hints follow with its own order.
    LocalStore().ApproveDeferred();
    RunFrames(2);
    EXPECT_EQ(Amount(Coin), 200);
    EXPECT_EQ(Amount(Hint), 0);
    RunSeconds(1.2f);
    EXPECT_EQ(Amount(Hint), 10);
}

TEST_F(Purchases, OwnedProductIsNeverGrantedAgain) {
    StartStore();
    Buy(Crown);
    Buy(Crown);
    IAPManager::Ins()->RestoreTransaction();
    RunSeconds(1);
    LocalStore().script.restores = false;
    IAPManager::Ins()->RestoreTransaction();
    RunSeconds(1);
    EXPECT_THAT(diary->heard, ElementsAre("begin", "got crown", "begin", "AlreadyOwned", "restored 1", "not restored"));
    // One grant of the crown gives 2 coins, so neither the second purchase nor the restores paid
    // again.
    EXPECT_EQ(Amount(Coin), 2);
}

TEST_F(Purchases, EntitlementThatTheDeviceHasForgottenIsGranted) {
    EarlierRun([this] {
        StartStore();
        Buy(Crown);
        // Spoils the device's list of owned products and saves it, so the next run cannot read it
        // while the store still knows the crown as owned.
        platform::Preferences::SetString("zeltos-products", "{broken");
        platform::Preferences::Save();
    });
    StartStore();
    LocalStore().script.restoreMethod = platform::RestoreMethod::FetchPurchases;
    IAPManager::Ins()->RestoreTransaction();
    RunFrames(5);
    // The crown is granted from what the store reports, before the restore finishes, which then
    // has nothing left to count. The list is written anew with the crown in it.
    EXPECT_THAT(diary->heard, ElementsAre("got crown", "restored 0"));
    EXPECT_EQ(platform::Preferences::GetString("zeltos-products"), R"(["crown"])");
}

TEST_F(Purchases, EntitlementWhosePackageIsGoneIsToldToNoOneAndTriedOncePerRun) {
    EarlierRun([this] {
        StartStore();
        Buy(Crown);
        platform::Preferences::SetString("zeltos-products", "{broken");
        platform::Preferences::Save();
    });
    // Drops the crown's package from the catalogue, while the store goes on reporting the crown as
    // owned.
    SetCatalogue("IAPPackageAsset", R"(
groups: [{id: 10, name: Packs}]
datas: [{id: 11, groupId: 10, name: Purse, productId: purse}])");
    LogCapture log;
    StartStore();
    // The store still sells it, and looks at what the player owns once it has listed it.
    LocalStore().FetchProducts({{"crown", "crown", platform::ProductType::NonConsumable}});
    RunFrames(5);
    LocalStore().script.restoreMethod = platform::RestoreMethod::FetchPurchases;
    IAPManager::Ins()->RestoreTransaction();
    RunFrames(5);
    EXPECT_THAT(diary->heard, ElementsAre("restored 0"));
    // The first attempt finds no package and still marks the crown as being granted, so the
    // restore skips it instead of trying again.
    EXPECT_EQ(log.Count("Granting entitled product crown"), 1);
    EXPECT_TRUE(log.Has("Entitled product crown grant already in progress; skipping."));
}

TEST_F(Purchases, OrderWithoutAPackageFailsAndStaysUnconfirmed) {
    StartStore();
    LocalStore().FetchProducts({{"stray", "stray"}});
    RunFrames(3);
    // Goes straight to the store, since the manager sells packages and no package has this
    // product.
    LocalStore().Purchase(*LocalStore().FindProduct("stray"));
    Answer();
    RunSeconds(1.2f);
    LocalStore().FetchPurchases();
    RunFrames(2);
    // The failed order is left unconfirmed, so fetching purchases delivers it once more and it
    // fails the same way.
    EXPECT_THAT(diary->heard, ElementsAre("ProductUnavailable", "ProductUnavailable"));
}

TEST_F(Purchases, NothingIsSoldWithoutAConnection) {
    LogCapture log;
    // Has to be set before the start, which is when the connection is made.
    LocalStore().script.connects = false;
    StartStore();
    IAPManager::Ins()->DoPurchase(UserStore::Ins()->Find(Purse));
    EXPECT_FALSE(IAPManager::Ins()->Initialized());
    EXPECT_TRUE(log.Has("No product has id purse"));
    // Without a product the purchase stops before "begin", so listeners hear of no attempt.
    EXPECT_THAT(diary->heard, ElementsAre());
}

TEST_F(Purchases, SubscriptionIsSwitchedAndADowngradeIsNotProrated) {
    LogCapture log;
    StartStore();
    Buy(Gold);
    IAPManager& manager = *IAPManager::Ins();
    // The new product comes first, then the one it replaces. Charging a prorated price does not
    // suit a step down from gold to silver, so the manager picks another mode and logs that.
    manager.UpdateSubscription("silver", "gold", platform::ReplacementMode::ChargeProratedPrice);
    Answer();
    Arrive();
    manager.GetSubscriptionInfos();
    EXPECT_TRUE(log.Has("Falling back to WithTimeProration"));
    EXPECT_TRUE(manager.GetSubscriptionInfo("silver"));
    EXPECT_FALSE(manager.GetSubscriptionInfo("gold"));
}

} // namespace
} // namespace zelto
