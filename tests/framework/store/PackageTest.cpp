/*
 * Checks which packages the store offers, when a group rotates, what outlives a restart, how local
 * state merges with the cloud document, and when triggers make an offer. UserStore takes its
 * packages from the catalogue and the save when it is first used, so a test sets its catalogue and
 * plays any EarlierRun before its first own call to Ins(). EarlierRun stands for a previous
 * process: the rest of the test sees what that run saved, not what it held in memory. PassTime
 * moves the clock that deadlines are measured by.
 */
#include <atomic>

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/actions/ActionDefinition.h"
#include "framework/store/offers/IAPTriggerController.h"
#include "framework/store/offers/IAPTriggerListener.h"
#include "platform/storage/DiskWriter.h"
#include "tests/framework/store/StoreWorld.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;
using Document = remotedata::RemoteDocument<FirestoreUserData>;
using testing::AnyOf;
using testing::ElementsAre;

class Packages : public StoreWorld {
protected:
    // Keeps the order in which the store returns the packages, so ElementsAre checks the order of
    // the offer as well as its members.
    static std::vector<int> Offered(int groupId = Group) {
        std::vector<int> ids;
        for (const auto& package : UserStore::Ins()->FindActiveInGroup(groupId)) ids.push_back(package->DetailId());
        return ids;
    }
};

// A limit of 3 leaves one open place: the showAlways packages 2 and 4 come first, and 1 or 3 is
// drawn for the last. Rotation needs both a passed deadline and a new-day login, so each is tried
// without the other before they meet.
TEST_F(Packages, GroupRotatesAtTheFirstLoginOfADayPastItsDeadline) {
    SetCatalogue("IAPPackageAsset", R"(
groups: [{id: 10, name: Daily, refreshConfig: {enabled: true, limit: {type: ByAmount, value: 3}, period: {duration: 2}}}]
datas: [{id: 1, groupId: 10, name: A}, {id: 2, groupId: 10, name: B, showAlways: true, quantity: 1},
        {id: 3, groupId: 10, name: C}, {id: 4, groupId: 10, name: D, showAlways: true}])");
    UserStore& store = *UserStore::Ins();
    store.UpdateLogin();
    EXPECT_THAT(Offered(), ElementsAre(2, 4, AnyOf(1, 3)));
    // With a quantity of 1, one purchase sells package 2 out, and its stock then shows whether the
    // group has rotated.
    store.UpdateBuyPackage(store.Find(2));

    constexpr double Day = 86'400;
    PassTime(Day);
    store.UpdateNewDayLogin();
    PassTime(Day);
    // The second day is over, so the deadline has passed, but a plain login must leave the offer
    // and its empty stock alone.
    store.UpdateLogin();
    EXPECT_TRUE(store.Find(2)->OutStock());
    store.UpdateNewDayLogin();
    EXPECT_TRUE(store.Find(2)->Available());
    // Rotation refills the stock without touching the running total of purchases.
    EXPECT_EQ(store.TotalBuy(), 1);
}

TEST_F(Packages, AtLoadEveryGroupThatDoesNotRotateHoldsAllItsPackages) {
    // This save holds group 10 with package 1 only, which makes everything else in the next
    // catalogue new to the store.
    EarlierRun([] {
        SetCatalogue("IAPPackageAsset", "groups: [{id: 10, name: Always}]\ndatas: [{id: 1, groupId: 10, name: A}]");
        UserStore::Ins()->Save();
    });
    // A later catalogue adds a group, a rotating one and a package to the group the save holds.
    SetCatalogue("IAPPackageAsset", R"(
groups: [{id: 10, name: Always}, {id: 20, name: Added},
         {id: 30, name: Daily, refreshConfig: {enabled: true, limit: {type: ByAmount, value: 1}}}]
datas: [{id: 1, groupId: 10, name: A}, {id: 4, groupId: 10, name: D, activeOnLoad: false},
        {id: 2, groupId: 20, name: B}, {id: 3, groupId: 20, name: C, free: true}, {id: 5, groupId: 30, name: E}])");
    // Each package made draws its id from the rules' stream; the one the save holds draws nothing.
    RandomStream expected = Random::Rules();
    // Using the store loads it and makes the missing packages, so the copy of the stream has to be
    // taken before this line.
    UserStore& store = *UserStore::Ins();
    // The three are 2, 3 and 4. Package 1 comes from the save, and 5 is not made while its group
    // waits.
    for (int made = 0; made < 3; ++made) expected.NextBits();
    // Comparing the next bits of both streams catches a draw too many as well as one too few.
    EXPECT_EQ(Random::Rules().NextBits(), expected.NextBits());

    ASSERT_TRUE(store.FindGroup(20));
    EXPECT_THAT(Offered(20), ElementsAre(2, 3));
    EXPECT_TRUE(store.HaveFreePackage(20));
    ASSERT_TRUE(store.Find(4));
    // With activeOnLoad false, package 4 is made and can be found, yet it is not offered, so group
    // 10 still shows 1 alone.
    EXPECT_FALSE(store.Find(4)->Active());
    EXPECT_THAT(Offered(10), ElementsAre(1));
    // A rotating group waits for its login.
    EXPECT_FALSE(store.FindGroup(30));
    EXPECT_FALSE(store.Find(5));
}

TEST_F(Packages, PickedVariantAndPromotionSurviveARestart) {
    SetCatalogue("IAPPackageAsset", R"(
groups: [{id: 10, name: Packs}]
datas:
  - {id: 11, groupId: 10, name: Purse, productId: purse, promotionProductId: chest, promotedOnActive: true,
     activeOnLoad: false, useMultiRewards: true,
     rewards: [{currencies: [{contentId: 1002}]}, {currencies: [{contentId: 1006, icon: icon/gem}]}]})");
    EarlierRun([] {
        // The package is not active on load, so it has to be activated by hand, and
        // promotedOnActive starts the promotion with that. Reward ids count from 0, so 1 picks the
        // second entry, the one with content 1006 and an icon.
        UserStore::Ins()->FindAndActive(Purse)->SetRewardId(1);
        UserStore::Ins()->Save();
    });
    InStorePackage& package = *UserStore::Ins()->Find(Purse);
    EXPECT_EQ(package.RewardDetail().currencies.at(0).contentId, Hint);
    EXPECT_TRUE(package.RewardDetail().currencies.at(0).icon);
    package.SetRewardId(5);
    // There are two reward entries, so 5 is out of range and the package falls back to the first.
    EXPECT_EQ(package.RewardId(), "0");
    EXPECT_EQ(package.AvailableProductId(), "chest");
    // The promotion runs on the clock across the restart. By 301 minutes it is over and the
    // package sells under its regular product id again.
    PassTime(301 * 60);
    EXPECT_EQ(package.AvailableProductId(), "purse");
}

TEST_F(Packages, NewCloudDocumentGetsTheCountOfPurchases) {
    UserStore& store = *UserStore::Ins();
    // Bought while the cloud is still off, so the new document can learn of this purchase only
    // from the state the store holds.
    store.UpdateBuyPackage(store.Find(Purse));
    TurnCloudOn();
    store.CreateRemoteUpdater();
    // The document opens empty and as Created, which makes the store write its own counts into it
    // instead of reading them from there.
    Document::Open(std::make_shared<FirestoreUserData>(), Document::Arrival::Created);
    const Value::Map& writes = FirestoreUserData::Requests().All();
    EXPECT_EQ(writes.GetOr("TotalPurchase").AsInt(), 1);
    EXPECT_EQ(writes.GetOr("Stores")["10"]["Packages"]["11"]["PurchaseCount"].AsInt(), 1);
}

TEST_F(Packages, SyncSparesAPurchaseThatHasNotBeenSentYet) {
    TurnCloudOn();
    UserStore& store = *UserStore::Ins();
    store.CreateRemoteUpdater();
    store.UpdateBuyPackage(store.Find(Purse));
    // The stored document knows package 11 without a purchase count and package 12 with 4. The
    // purchase of 11 made above is local only, so its 1 must survive, while 12 takes the 4.
    const auto stored = FromValue<FirestoreUserData>(Yaml(R"(
Stores: {"10": {Id: 10, Packages: {"11": {Id: 11, Active: true}, "12": {Id: 12, Active: true, PurchaseCount: 4}}}})"));
    Document::Open(std::make_shared<FirestoreUserData>(stored), Document::Arrival::Fetched);
    EXPECT_EQ(store.Find(Purse)->PurchaseCount(), 1);
    EXPECT_EQ(store.Find(Chest)->PurchaseCount(), 4);
    // The total is not recomputed from the merged counts, which would give 5.
    EXPECT_EQ(store.TotalBuy(), 1);
}

TEST_F(Packages, WidgetWaitsForTheStoreAndHandsOutAFreePackageOnce) {
    // Both widgets are built before the store starts, so they must cope with having no price yet
    // and fill it in when the store is ready.
    const Ref<Node> paid = Build("{use: framework/store/package, packageId: {id: 11}}");
    const Ref<Node> gift = Build("{use: framework/store/package, packageId: {id: 14}}");
    RunFrames(2);
    const Ref<Label> price = paid->FindDescendant("Price")->Get<Label>();
    EXPECT_EQ(price->Text(), "");
    StartStore();
    EXPECT_EQ(price->Text(), "$1.50");

    // The second click finds the free package already taken, so the coins stay at the 6 of one
    // handout.
    for (int click = 0; click < 2; ++click) gift->FindDescendant("Buy")->Get<Button>()->Click();
    EXPECT_EQ(Amount(Coin), 6);
    EXPECT_FALSE(UserStore::Ins()->HaveFreePackage(Group));
}

TEST_F(Packages, AFreePackagesRewardAndItsCountLandInOneWrite) {
    StartStore();
    const Ref<Node> gift = Build("{use: framework/store/package, packageId: {id: 14}}");
    RunFrames(2);
    // Writes queued by the start and by building the widget have to be finished first, or they
    // would be counted with the click's.
    platform::DiskWriter::Drain();
    // Written apart, a kill between them would hand the package out again.
    std::atomic<int> writes = 0;
    platform::DiskWriter::beforeJob = [&writes] { ++writes; };
    gift->FindDescendant("Buy")->Get<Button>()->Click();
    platform::DiskWriter::Drain();
    // The hook refers to a local counter, so it is cleared once the queue is drained and before
    // the counter goes out of scope.
    platform::DiskWriter::beforeJob = nullptr;
    EXPECT_EQ(Amount(Coin), 6);
    EXPECT_EQ(writes, 1);
}

// Records the package ids that triggers offer, in the order they arrive.
class OfferDiary : public IAPTriggerListener {
public:
    void OnIAPTrigger(IAPPackageId id) override { offers.push_back(id); }

    std::vector<int> offers;
};

// Rich needs one action 9 and more than 1 coin. Targeted needs action 9 twice, and of its contents
// 12 asks for a user stat while 13 asks for none. Actions are counted between visits, but offers
// come only on entering the location.
TEST_F(Packages, TriggerWaitsAtItsLocationForItsConditionsAndFiresAsOftenAsAllowed) {
    SetCatalogue("IAPPackageAsset", R"(
triggers:
  - {id: 1, name: Rich, locationId: 5, actions: [9], frequences: 2, nonTargetedPackageIds: [{id: 11}],
     conditions: [{scope: UserCurrency, contentId: 1002, compareType: Greater, value: 1}]}
  - id: 2
    name: Targeted
    locationId: 5
    actions: [9, 9]
    frequences: 4
    sessionEvent: 2
    triggerType: AnyConditionMatched
    userTargeted: true
    targetedContents: [{userStats: [{contentId: 2131416274, value: 1}], contents: [{id: 12}]}, {contents: [{id: 13}]}]
  # A scope that is neither a stat nor a currency never holds, though currency 2 would.
  - {id: 3, name: Stray, locationId: 6, actions: [9], nonTargetedPackageIds: [{id: 11}],
     conditions: [{scope: 2, contentId: 1002, compareType: Greater, value: 1}]})");
    IAPTriggerController& controller = *IAPTriggerController::Ins();
    controller.Init();
    const Ref<OfferDiary> listener = Node::Create("Offers")->Add<OfferDiary>();
    ActionData action;
    action.id = 9;
    const auto actAndEnter = [&](int times) {
        for (int time = 0; time < times; ++time) controller.OnUserAction(action);
        controller.OnEnterLocation(5);
        // Hands over the offers and empties the list, so each call reports its own visit alone.
        return std::exchange(listener->offers, {});
    };
    // 1.9 coins do not pass as greater than 1, so Rich stays silent through the next two visits.
    // The second of them brings the second action, and Targeted offers 13.
    UserCurrency::Get(Coin)->SetValue(1.9);
    EXPECT_THAT(actAndEnter(1), ElementsAre());
    EXPECT_THAT(actAndEnter(1), ElementsAre(13));
    UserCurrency::Get(Coin)->SetValue(2);
    // No new action is needed: those done earlier still stand, and Rich was waiting only for its
    // coins.
    EXPECT_THAT(actAndEnter(0), ElementsAre(11));
    EXPECT_THAT(actAndEnter(2), ElementsAre(13));
    // Targeted has offered 13 after two actions and after four. Two more bring no further offer
    // from either trigger.
    EXPECT_THAT(actAndEnter(2), ElementsAre());
    // Action 9 has been done six times and the player holds 2 coins, so the scope is all that
    // keeps Stray from firing.
    controller.OnEnterLocation(6);
    EXPECT_THAT(listener->offers, ElementsAre());
}

} // namespace
} // namespace zelto
