// The triple mode's pre-level popup and its life and booster shops: what each purchase pays and gives, once, what a
// short purse opens instead, and where each popup leads on.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "platform/storage/DiskWriter.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

std::string TextOf(std::string_view node) {
    const Ref<Node> found = World::FindNode(node);
    return found ? found->Get<Label>()->Text() : std::string("<none>");
}

TEST(TileMatchLifeShop, ARefillPaysItsCoinsForFullLivesOnceAndGoesOnToThePlayPopup) {
    const int cost = Match3GameConfig::Ins()->refillLifeCost;
    // Full is the count that lives grow back to, not the currency's hard maximum.
    const int full = Life::Currency()->GrowMaxValue();
    ASSERT_LT(full, Life::Currency()->MaxValue());
    Life::SetValue(0);
    Coin::SetValue(cost + 5);
    const Ref<ShopLifePopup> shop = ShopLifePopup::Show(true, false, true, false);
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("Title"), "Out of life");
    EXPECT_EQ(TextOf("Cost/Amount"), std::to_string(cost));
    shop->BuyButtonClick();
    EXPECT_EQ(Coin::Value(), 5);
    EXPECT_EQ(Life::Value(), full);
    RunSeconds(0.6f);
    EXPECT_FALSE(ShopLifePopup::Ins());
    EXPECT_TRUE(LevelPlayPopup::IsShow());
    EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(UserProperty::Match3Level()));
}

TEST(TileMatchLifeShop, ShortOfCoinsTheCoinShopOpensAndAnAdGivesOneLife) {
    Life::SetValue(0);
    Coin::SetValue(10);
    const Ref<ShopLifePopup> shop = ShopLifePopup::Show(false, false, true, false);
    RunSeconds(0.6f);
    shop->BuyButtonClick();
    EXPECT_EQ(Coin::Value(), 10);
    EXPECT_EQ(Life::Value(), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(Popups::LastShownName(), "ShopCoin");
    EXPECT_TRUE(ShopLifePopup::Ins());
    shop->OnRewardAdsHandler();
    EXPECT_EQ(Life::Value(), 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(ShopLifePopup::Ins());
    EXPECT_FALSE(LevelPlayPopup::IsShow()) << "not opened by a play tap";
}

TEST(TileMatchLevelPlay, PlayWithoutALifeOpensTheLifeShop) {
    Life::SetValue(0);
    const Ref<LevelPlayPopup> popup = LevelPlayPopup::Show(true, false);
    RunSeconds(0.6f);
    popup->PlayButtonClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(ShopLifePopup::Ins());
    EXPECT_FALSE(LevelPlayPopup::IsShow());
}

TEST(TileMatchBoosterShop, APackIsPaidForOnceByCoinsOrByAnAdAndShortCoinsOpenTheCoinShop) {
    const std::pair<std::string_view, const char*> names[] = {
        {"ThrowOut", "undo"}, {"Hint", "hint"}, {"Shuffle", "shuffle"}, {"Freeze", "freeze"}, {"Clock", "default"}};
    for (const auto& [currency, tracking] : names) EXPECT_EQ(ShopBoosterPopup::TrackingName(currency), tracking);

    const int clock = Clock::Currency()->Id();
    Coin::SetValue(1600);
    Clock::SetValue(0);
    Ref<ShopBoosterPopup> shop = ShopBoosterPopup::Show(clock, 3, "Add 60 seconds", 1500);
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("Amount"), "+3");
    // The booster's name heads the pack; the caller's words on it are not shown.
    EXPECT_EQ(TextOf("Name"), "Clock");
    for (const Ref<Label>& label : shop->GetNode().GetAllInChildren<Label>(Search::IncludeInactive)) {
        EXPECT_NE(label->Text(), "Add 60 seconds") << label->GetNode().Name();
    }
    shop->BuyButtonClick();
    shop->BuyButtonAdClick();
    EXPECT_EQ(Coin::Value(), 100);
    EXPECT_EQ(Clock::Value(), 3);

    RunSeconds(0.6f);
    shop = ShopBoosterPopup::Show(clock, 3, "Add 60 seconds", 1500);
    RunSeconds(0.6f);
    shop->BuyButtonClick();
    EXPECT_EQ(Clock::Value(), 3);
    RunSeconds(0.6f);
    EXPECT_EQ(Popups::LastShownName(), "ShopCoin");
    shop->BuyButtonAdClick();
    shop->BuyButtonAdClick();
    EXPECT_EQ(Coin::Value(), 100);
    EXPECT_EQ(Clock::Value(), 6);
}

// The price and the pack land in one wallet, written once for both.
TEST(TileMatchBoosterShop, AKillInsideAPurchaseTakesTheCoinsOnlyWithThePack) {
    EarlierRun([] {
        Coin::SetValue(1500);
        Clock::SetValue(0);
        zelto::UserCurrency::Ins()->Save();
        platform::DiskWriter::Drain();
        const Ref<ShopBoosterPopup> shop = ShopBoosterPopup::Show(Clock::Currency()->Id(), 3, "", 1500);
        // The kill strikes before the second write that the purchase makes.
        platform::DiskWriter::beforeJob = [jobs = 0]() mutable {
            if (++jobs == 2) _exit(0);
        };
        shop->BuyButtonClick();
    });
    EXPECT_EQ(Coin::Value(), Clock::Value() == 3 ? 0 : 1500) << Clock::Value() << " clocks";
}

// The pair's pack costs its price in Cash at 50 to a coin, shown with a thousands separator; short of Cash nothing
// happens, since the pair has no coin shop.
TEST(TileMatchBoosterShop, ThePairsPackCostsFiftyTimesItsPriceInCash) {
    const std::pair<std::string_view, const char*> names[] = {
        {"Hint", "hint"}, {"Freeze", "freeze"}, {"ThrowOut", "default"}};
    for (const auto& [currency, tracking] : names) {
        EXPECT_EQ(Ziriz2::ShopBoosterPopup::TrackingName(currency), tracking);
    }
    const int hint = Hint::Currency()->Id();
    Cash::SetValue(1999);
    Hint::SetValue(0);
    Ref<Ziriz2::ShopBoosterPopup> shop = Ziriz2::ShopBoosterPopup::Show(hint, 2, "", 40);
    RunSeconds(0.6f);
    EXPECT_EQ(Popups::LastShownName(), "Match_ShopBooster");
    EXPECT_EQ(shop->GetNode().FindDescendant("Amount")->Get<Label>()->Text(), "x2");
    EXPECT_EQ(shop->CostValue(), 2000);
    EXPECT_EQ(shop->GetNode().FindDescendant("Cost")->FindDescendant("Amount")->Get<Label>()->Text(), "2,000");
    shop->BuyButtonClick();
    RunSeconds(0.6f);
    EXPECT_EQ(Hint::Value(), 0);
    EXPECT_EQ(Popups::LastShownName(), "Match_ShopBooster") << "no coin shop in the pair";
    Cash::SetValue(2000);
    shop->BuyButtonClick();
    shop->BuyButtonAdClick();
    EXPECT_EQ(Cash::Value(), 0);
    EXPECT_EQ(Hint::Value(), 2);
}

} // namespace
} // namespace Match3
