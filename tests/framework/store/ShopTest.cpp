/*
 * Checks how shops rotate, sync with the cloud and sell through their widgets. The Shops tests
 * work on UserShop directly: a login or a refresh changes the offer, and the cloud hooks decide
 * whether a refresh succeeds. The Counter tests add a UIShop and click its buttons, then check the
 * balance, also after a run that was cut off. A catalogue has to be set before UserShop is first
 * used.
 */
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/hooks/CloudHooks.h"
#include "framework/store/shop/UserShop.h"
#include "framework/store/widgets/UIShop.h"
#include "platform/storage/DiskWriter.h"
#include "tests/framework/store/StoreWorld.h"

namespace zelto {
namespace {

using remotedata::FirestoreUserData;
using testing::AnyOf;
using testing::ElementsAre;

class Shops : public StoreWorld {
protected:
    static std::vector<int> Offered(int shopId) {
        std::vector<int> ids;
        for (const auto& item : UserShop::Ins()->FindShopItems(shopId)) ids.push_back(item->DetailId());
        return ids;
    }
};

// Shop 1 has two places: one goes to kind One, 11 or 12, and the other to 10 or 13. Shop 2 draws
// one item for each slot. In shop 3 a maxSlot of 0 means no limit, so both items appear although
// they share a kind.
TEST_F(Shops, RotationFollowsTheShopsType) {
    SetCatalogue("ShopAsset", R"(
groups:
  - {id: 1, name: List, refreshConfig: {enabled: true, maxSlot: 2}}
  - {id: 2, name: Slots, type: Slot, refreshConfig: {enabled: true}}
  - {id: 3, name: All, refreshConfig: {enabled: true, maxSlot: 0}}
datas: [{id: 10, shopId: 1}, {id: 11, shopId: 1, kind: One}, {id: 12, shopId: 1, kind: One}, {id: 13, shopId: 1},
        {id: 20, shopId: 2, slot: 2}, {id: 21, shopId: 2, slot: 1}, {id: 22, shopId: 2, slot: 2},
        {id: 30, shopId: 3, kind: One}, {id: 31, shopId: 3, kind: One}])");
    // The draws are random, so the check is repeated to give a wrong pick more chances to show.
    for (int rotation = 0; rotation < 10; ++rotation) {
        UserShop::Ins()->UpdateLogin();
        EXPECT_THAT(Offered(1), ElementsAre(AnyOf(11, 12), AnyOf(10, 13)));
        EXPECT_THAT(Offered(2), ElementsAre(AnyOf(20, 22), 21));
        EXPECT_THAT(Offered(3), ElementsAre(30, 31));
        PassTime(61);
    }
}

TEST_F(Shops, FailedRotationKeepsTheOfferAndIsTriedAgain) {
    SetCatalogue("ShopAsset", R"(
groups: [{id: 1, name: Daily, refreshConfig: {enabled: true}}]
datas: [{id: 10, shopId: 1, quantity: 3}])");
    UserShop::Ins()->UpdateLogin();
    Shop& shop = *UserShop::Ins()->Find(1);
    // Leaves 2 of 3, which marks the old offer: a completed refresh would bring the quantity back
    // to 3.
    shop.FindShopItem(10)->AddQuantity(-1);

    TurnCloudOn();
    CompletionSource<double> push;
    // The hook refers to push itself, so the refresh waits until the test fails or completes it,
    // and later calls see a replaced source.
    CloudHooks::pushDeadline = [&](auto&&...) { return push.GetTask(); };
    CloudHooks::getDeadline = [](auto&&...) { return CompletedTask(-1.0); };
    shop.DoRefreshAsync(false);
    push.Fail("Server down");
    RunFrames();
    EXPECT_EQ(shop.FindShopItem(10)->Quantity(), 2);

    // After the failure the shop may refresh again once six seconds have passed.
    PassTime(6);
    ASSERT_TRUE(shop.CanRefresh());
    // The failed source is spent, so the retry gets a fresh one, completed beforehand to let the
    // refresh run through.
    push = {};
    push.Complete(60.0);
    Finish(shop.DoRefreshAsync(false));
    EXPECT_EQ(shop.FindShopItem(10)->Quantity(), 3);
    EXPECT_EQ(FirestoreUserData::Requests().All().GetOr("Shops.1")["ShopItems"]["10"]["Quantity"].AsInt(), 3);
}

TEST_F(Shops, CloudDocumentBringsAShopThatIsNotHeld) {
    SetCatalogue("ShopAsset", R"(
groups: [{id: 1, name: Secret, activeOnLoad: false, sync: true}]
datas: [{id: 10, shopId: 1, quantity: 3}, {id: 11, shopId: 1}])");
    TurnCloudOn();
    UserShop::Ins()->CreateRemoteUpdater();
    using Document = remotedata::RemoteDocument<FirestoreUserData>;
    const auto stored = FromValue<FirestoreUserData>(Yaml(R"(
Shops: {"1": {Id: 1, ShopItems: {"10": {Id: 10, Quantity: 2, ContentId: -1}, "99": {Id: 99}}}, "7": {Id: 7}})"));
    Document::Open(std::make_shared<FirestoreUserData>(stored), Document::Arrival::Fetched);
    // The document opens shop 1 although it is not active on load. Item 99 is not in the catalogue
    // and is dropped, and item 11 is not in the document and so is not offered.
    ASSERT_THAT(Offered(1), ElementsAre(10));
    UserShop::Ins()->Find(1)->FindShopItem(10)->AddQuantity(-1);
    // The 2 from the document becomes 1, and the write goes to the path of that one item, not the
    // whole shop.
    EXPECT_EQ(FirestoreUserData::Requests().All().GetOr("Shops.1.ShopItems.10")["Quantity"].AsInt(), 1);
}

// One shop with two goods: hints that sell for 10 coins with a stock of 2, and an item whose
// content is not defined.
class Counter : public Shops {
protected:
    Counter() {
        SetCatalogue("ShopAsset", R"(
groups: [{id: 1, name: Corner}]
datas:
  - {id: 10, shopId: 1, name: Hints, type: Currency, contentId: 1006, contentValue: 3, quantity: 2, price: {currencyId: 1002}}
  - {id: 11, shopId: 1, name: Ghost, type: Chest, contentId: 404, price: {currencyId: 1002, value: 5}})");
    }

    // Sets the coins before the shop is built and gives its cards two frames to appear. Card and
    // Tap use the shop kept here, so they need this call first.
    void Open(double coins) {
        UserCurrency::Get(Coin)->SetValue(coins);
        shop = Build("{zelto.UIShop: {shopId: 1}, children: [{use: framework/store/shop-item}]}")->Get<UIShop>();
        RunFrames(2);
    }
    Node& Card(size_t index) const { return shop->UIShopItems().at(index)->GetNode(); }
    void Tap(size_t index) const { Card(index).GetInChildren<Button>()->Click(); }

    Ref<UIShop> shop;
};

TEST_F(Counter, SellsUntilSoldOutAndAKillKeepsTheSale) {
    EarlierRun([this] {
        Open(35);
        // Two sales use up the stock and take 20 of the 35 coins. The remaining 15 would pay for a
        // third, so only the stock stops it.
        for (int tap = 0; tap < 3; ++tap) Tap(0);
    });
    EXPECT_EQ(Amount(Coin), 15);
    EXPECT_EQ(Amount(Hint), 6);
    // With 100 coins the price is no obstacle, so the card shows the stock that the earlier run
    // left behind.
    Open(100);
    EXPECT_TRUE(Card(0).FindDescendant("SoldOut")->IsActive());
}

TEST_F(Counter, AKillInsideASaleTakesThePriceOnlyWithTheGoods) {
    EarlierRun([this] {
        Open(35);
        // Puts the 35 coins on the disk first, so that the writes counted below are those of the
        // sale.
        UserCurrency::Ins()->Save();
        platform::DiskWriter::Drain();
        // The kill strikes before the second write that the sale makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            if (++jobs == 2) _exit(0);
        };
        Tap(0);
    });
    // Either the whole sale survived, with 3 hints and 25 coins, or none of it did and all 35
    // coins are there.
    EXPECT_EQ(Amount(Coin), Amount(Hint) == 3 ? 25 : 35);
}

TEST_F(Counter, PriceTurnsRedOnceThePlayerCannotPay) {
    Open(10);
    const Ref<Label> price = Card(0).FindDescendant("PriceText")->Get<Label>();
    EXPECT_EQ(price->GetColor().g, 1);
    Tap(0);
    // The first tap spends all 10 coins. One item is still in stock, so the second is refused for
    // lack of money and the hints stay at 3.
    Tap(0);
    EXPECT_LT(price->GetColor().g, 0.5f);
    EXPECT_EQ(Amount(Hint), 3);
}

TEST_F(Counter, UndefinedContentCostsNothing) {
    Open(10);
    Tap(1);
    // 10 coins would cover the price of 5, so it is the undefined content that stops the sale
    // before anything is taken.
    EXPECT_EQ(Amount(Coin), 10);
}

} // namespace
} // namespace zelto
