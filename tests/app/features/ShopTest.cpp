/*
 * Drives the shop through its popup as a player would and compares what the player holds before
 * and after. One test buys cash from the store and carries it across a restart, one buys each
 * offer on two shelves, and one checks which daily deals are drawn for a given number of games
 * played. Each popup is opened by a helper that logs the shop in first.
 */
#include "app/features/shop/ShopPopup.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/layers/LayerHelper.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/packages/InStorePackage.h"
#include "framework/store/purchases/IAPManager.h"
#include "framework/store/shop/UserShop.h"
#include "framework/store/widgets/UIIAPPackage.h"
#include "framework/store/widgets/UIShop.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace Feature::Shop {
namespace {

using namespace zelto;
using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

constexpr int CashId = 1001;
constexpr int MatchCount = 1721073981;

// What the player holds of an offer's goods.
int64_t Held(const ShopItem& item) {
    // Currency offers are measured by the wallet balance and the rest by the inventory amount, so
    // one comparison serves both kinds. The cast drops any fraction of the balance.
    if (item.Detail()->type == ShopItemType::Currency) {
        return static_cast<int64_t>(UserCurrency::Get(item.ContentId())->Value());
    }
    return UserInventory::FindOrCreate(item.ContentId())->Amount();
}

Ref<ShopPopup> Open(ShopPage page) {
    UserShop::Ins()->UpdateLogin();
    const Ref<ShopPopup> popup = ShopPopup::Show(page);
    RunSeconds(1);
    return popup;
}

TEST(HubShop, CashFromTheStoreIsPaidOnceDoubledOnTheFirstBuyAndOutlivesAKill) {
    // The steps in here belong to a run that is over before the checks below, so the balance read
    // afterwards has to come from what was saved.
    EarlierRun([] {
        IAPManager::Ins()->Init();
        RunFrames(10);
        const Ref<ShopPopup> popup = Open(ShopPage::Cash);
        const Ref<UIIAPPackage> roll = popup->GetNode().GetAllInChildren<UIIAPPackage>().at(0);
        ASSERT_EQ(roll->InStorePackage()->DetailId(), 7301);
        roll->GetNode().FindDescendant("Buy")->Get<Button>()->Click();
        RunFrames(2);
        // Looked up in the whole world, not under the shop popup, and only after two frames have
        // given the dialog time to appear.
        World::FindNode("ConfirmPurchase")->Get<Button>()->Click();
        // The order arrives, is granted and saved, and is then confirmed.
        RunUntil([] { return ::Cash::Value() > 0; });
        // Wait lets the pending save reach the disk, and the frame after it leaves room for the
        // confirmation. Ending the run sooner could leave the order open to be delivered again.
        platform::DiskWriter::Wait();
        RunFrames(1);
    });
    EXPECT_EQ(::Cash::Value(), 200000);
    // The store hands the confirmed order over no more.
    IAPManager::Ins()->Init();
    RunSeconds(2);
    EXPECT_EQ(::Cash::Value(), 200000);
}

TEST(HubShop, EachOfferOnTheShelvesTakesItsPriceInCashAndPaysWhatItNames) {
    const Ref<ShopPopup> popup = Open(ShopPage::Deals);
    // Counted so that an empty shelf cannot pass: without a card the inner loop would check
    // nothing.
    int offers = 0;
    for (const ShopPage page : {ShopPage::Deals, ShopPage::Boosters}) {
        popup->SetParams(page);
        RunSeconds(0.5f);
        const Ref<UIShop> shelf = popup->GetNode().GetInChildren<UIShop>();
        // A sale rebuilds the shelf.
        const std::vector<Ref<UIShopItem>> cards = shelf->UIShopItems();
        for (const Ref<UIShopItem>& card : cards) {
            // Held by shared pointer, so the offer can still be read after the click, when its
            // card may be gone.
            const std::shared_ptr<ShopItem> item = card->ShopItem();
            SCOPED_TRACE(UIShop::TrackingName(*item));
            ASSERT_EQ(item->Price().currencyId, CashId);
            ::Cash::SetValue(static_cast<double>(item->Price().value));
            const int64_t before = Held(*item);
            card->GetNode().GetInChildren<Button>()->Click();
            // The balance was set to exactly the price, so a purchase leaves zero. If the goods
            // are cash themselves, what remains is the payout alone.
            EXPECT_EQ(::Cash::Value(), item->Detail()->contentId == CashId ? item->ContentValue() : 0);
            if (item->Detail()->contentId != CashId) EXPECT_EQ(Held(*item), before + item->ContentValue());
            ++offers;
        }
    }
    // The day's four deals and the six boosters.
    EXPECT_EQ(offers, 10);
}

TEST(HubShop, RegularsDrawTheDaysDealsFromTheirLayer) {
    // Each call moves the clock a full day on, so that the login draws new deals. The stat and the
    // layer are updated before that login, as the draw depends on them.
    const auto dealsAfter = [](int gamesPlayed) {
        UserData::SetStat(MatchCount, gamesPlayed);
        LayerHelper::UpdateActiveLayer(MatchCount);
        Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(24 * 3600));
        UserShop::Ins()->UpdateLogin();
        RunFrames(2);
        std::vector<int> ids;
        for (const auto& item : UserShop::Ins()->FindShopItems(8100)) ids.push_back(item->DetailId());
        return ids;
    };
    const auto allIn = [](int first, int last) { return Each(AllOf(Ge(first), Le(last))); };
    // The layer changes at 50 games: 49 still draws from 8101 to 8107, and one more game moves the
    // draw to 8111 to 8117.
    EXPECT_THAT(dealsAfter(49), AllOf(SizeIs(4), allIn(8101, 8107)));
    EXPECT_THAT(dealsAfter(50), AllOf(SizeIs(4), allIn(8111, 8117)));
    // The first of them is always one of the free gifts.
    EXPECT_THAT(dealsAfter(50).front(), AnyOf(8111, 8112));
}

} // namespace
} // namespace Feature::Shop
