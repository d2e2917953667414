// The fortune path's warning over a lost level: which ways on it offers, what the coin and booster continues cost,
// and that a quit offers only the way home.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/ads/config/AdsConfig.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/fortune/LoseFortunePopup.h"
#include "tests/support/Harness.h"

namespace Match3::Feature::FortunePath {
namespace {

// Hidden nodes are not found.
bool Shown(std::string_view name) {
    return static_cast<bool>(World::FindNode(name));
}

TEST(TileMatchLoseFortune, TheWaysOnFollowTheLevelTheLossAndTheStock) {
    // The border between the free and the ad continue is read from the ads config, so the rows
    // follow that setting.
    const int adLevel = zelto::ads::Ads::Config().rewardedAds.showAtLevel;
    struct Case {
        int level;
        bool outBox;
        int throwOut;
        bool ads, free, booster, gold;
    };
    // Below the ad level the free continue stands alone, even with 5 boosters in stock. From it
    // on, the ad comes with one paid way: the booster if the box overflowed and one is in stock,
    // otherwise coins. The last row shows that 5 boosters do not help when time ran out.
    const Case cases[] = {
        {std::max(1, adLevel - 1), true, 5, false, true, false, false},
        {adLevel, true, 1, true, false, true, false},
        {adLevel, true, 0, true, false, false, true},
        {adLevel, false, 5, true, false, false, true},
    };
    for (const Case& c : cases) {
        UserProperty::Match3Level.Set(c.level);
        ThrowOut::SetValue(c.throwOut);
        LoseFortunePopup::Show(true, c.outBox);
        EXPECT_FALSE(LoseFortunePopup::Show(true)) << "one at a time";
        RunSeconds(2.5f);
        EXPECT_EQ(Shown("continueAds"), c.ads) << c.level << c.outBox << c.throwOut;
        EXPECT_EQ(Shown("continueNoAds"), c.free) << c.level << c.outBox << c.throwOut;
        EXPECT_EQ(Shown("continueBooster"), c.booster) << c.level << c.outBox << c.throwOut;
        EXPECT_EQ(Shown("continueGold"), c.gold) << c.level << c.outBox << c.throwOut;
        EXPECT_FALSE(Shown("loseHomeButton"));
        LoseFortunePopup::Dismiss();
        // Show returns nothing while a popup is up, so the dismissed one gets time to leave before
        // the next row opens its own.
        RunSeconds(0.6f);
    }
    // A first argument of false stands for the quit.
    LoseFortunePopup::Show(false);
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown("loseHomeButton"));
    EXPECT_FALSE(Shown("continueAds") || Shown("continueNoAds") || Shown("continueGold"));
}

TEST(TileMatchLoseFortune, TheCoinContinueChargesTheLossPriceOnceOrOpensTheCoinShop) {
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    // The 7 spare coins reveal a second charge. If they are less than the price, a second click
    // that got through would open the shop instead, which the count of visible popups below would
    // catch.
    Coin::SetValue(config.outOfBoxCost + 7);
    Ref<LoseFortunePopup> popup = LoseFortunePopup::Show(true, true);
    RunSeconds(0.6f);
    EXPECT_EQ(popup->Cost(), config.outOfBoxCost);
    popup->ContinueCoinBtnClick();
    popup->ContinueCoinBtnClick();
    EXPECT_EQ(Coin::Value(), 7);
    RunSeconds(0.6f);
    EXPECT_EQ(Popups::VisibleCount(), 0);

    // A loss on time has its own price, and the 7 coins left over must be too few for it: the
    // click then takes nothing and leads to the shop.
    popup = LoseFortunePopup::Show(true, false);
    RunSeconds(0.6f);
    EXPECT_EQ(popup->Cost(), config.timeUpCost);
    popup->ContinueCoinBtnClick();
    EXPECT_EQ(Coin::Value(), 7);
    RunSeconds(0.6f);
    EXPECT_EQ(Popups::LastShownName(), "ShopCoin");

    // Boosters pay only in full.
    Popups::HideAll();
    RunSeconds(0.6f);
    // One booster short of the price, the click must leave the stock as it was, not take what is
    // there, and a popup must still be on screen.
    ThrowOut::SetValue(config.throwOutCost - 1);
    popup = LoseFortunePopup::Show(true, true);
    RunSeconds(0.6f);
    popup->ContinueBooster();
    EXPECT_EQ(ThrowOut::Value(), config.throwOutCost - 1);
    EXPECT_TRUE(Popups::AnyVisible());
}

} // namespace
} // namespace Match3::Feature::FortunePath
