// The kit's widgets where the homes place them: the triple shop page's booster stock, terms link and free coins'
// countdown, the pair home's offer countdown, level line and banner edge, and the profile's call for a first name on
// both homes; and the pair home's pages, which go home whenever they show and to the shop at a tap on the coins, and
// whose tabs light their marker and fade their word and glow in with their progress.
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "engine/views/View.h"
#include "framework/progression/gatcha/UserGatcha.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/unlock/FeatureUnlock.h"
#include "games/tilematch/widgets/HomePages.h"
#include "games/tilematch/widgets/UIKitTexts.h"
#include "platform/device/Browser.h"
#include "tests/support/Harness.h"

namespace tilematch::widgets {
namespace {

Ref<Node> Home(const std::string& path) {
    const Ref<Node> screen = Build("{Canvas: {}, children: [{use: " + path + "}]}");
    World::Find<View>(Search::IncludeInactive)->Show(Pace::Instant);
    RunFrames(2);
    return screen;
}

std::string TextOf(const Ref<Node>& root, std::string_view path) {
    return root->FindDescendant(path)->Get<Label>()->Text();
}

TEST(TileMatchHomeKit, TheShopPageShowsTheStockLinksItsTermsAndCountsToTheFreeCoins) {
    Calendar::SetUtcNow({2026, 12, 29, 12});
    UserProperty::UserHint.Set(4);
    UserProperty::CoinAdsReward.Set(0);
    Finish(Match3::GrowTimeHandler::UpdateTimeBySecond(Match3::Match3SaveData::Ins()->coinAdsRewardTime,
                                                       Match3::KeyTimeDefine::kCoinAdsReward, 3));
    const Ref<Node> home = Home("games/tilematch/shell/home");
    home->FindDescendant("SHOP")->SetActive(true);
    RunFrames(2);

    // Each booster's count follows its stock.
    EXPECT_EQ(TextOf(home, "StockHint/Count/Text"), "4");
    EXPECT_EQ(TextOf(home, "StockShuffle/Count/Text"), "0");
    UserProperty::UserHint.Set(2);
    EXPECT_EQ(TextOf(home, "StockHint/Count/Text"), "2");

    // Only the link of the terms line opens, and it opens the terms.
    std::vector<std::string> opened;
    platform::Browser::onOpen.Add(App, [&opened](const std::string& url) { opened.push_back(url); });
    const Ref<Node> terms = home->FindDescendant("Terms");
    const Rect rect = Canvas::ScreenRect(*terms);
    PointerEvent click;
    for (float x = rect.min.x; x < rect.max.x; x += 4) {
        click.position = {x, rect.Centre().y};
        terms->Get<Match3::HyperlinkTmpAuto>()->OnPointerClick(click);
    }
    platform::Browser::onOpen.Remove(App);
    ASSERT_FALSE(opened.empty());
    for (const std::string& url : opened) EXPECT_EQ(url, "https://tarnowvale.example/terms");

    // The day's three are spent: the note counts to the refill, which brings them back and takes the note away.
    const Ref<Node> note = home->FindDescendant("FreeCoins/Tomorrow");
    ASSERT_TRUE(note->IsActiveSelf());
    const Ref<zelto::UICountDownTime> refill = note->FindDescendant("Refill")->Get<zelto::UICountDownTime>();
    EXPECT_NEAR(refill->Seconds(), 3, 1);
    EXPECT_EQ(TextOf(note, "Refill").substr(0, 5), "00m 0");
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(5));
    RunSeconds(5);
    EXPECT_EQ(UserProperty::CoinAdsReward(), 3);
    EXPECT_FALSE(note->IsActiveSelf());
}

TEST(TileMatchHomeKit, ThePairHomeCountsThePacksToMidnightShowsTheLevelAndItsEdgeGivesWayToPopups) {
    AddContent("test/Sheet.popup.yaml", "{Popup: {}}");
    Calendar::SetUtcNow({2026, 12, 29, 12});
    const Ref<Node> home = Home("games/tilematch/pair/home");
    const Ref<zelto::UICountDownTime> offer = home->FindDescendant("OfferTime")->Get<zelto::UICountDownTime>();
    const float toMidnight =
        static_cast<float>(Calendar::Today().AddDays(1).UnixSeconds() - Calendar::UtcNow().UnixSeconds());
    EXPECT_NEAR(offer->Seconds(), toMidnight, 2);
    EXPECT_EQ(TextOf(home, "OfferTime"), "12h 00m");
    // The level line reads its word as a term and follows the level.
    EXPECT_EQ(TextOf(home, "LevelLine"), "Level 1");
    UserProperty::MatchLevel.Set(7);
    EXPECT_EQ(TextOf(home, "LevelLine"), "Level 7");

    const Ref<Node> edge = home->FindDescendant("BannerEdge/Line");
    EXPECT_TRUE(edge->IsActiveSelf());
    const Ref<Popup> popup = Popups::Create<Popup>("Sheet");
    popup->Show(Queueing::AtOnce);
    RunFrames(2);
    EXPECT_FALSE(edge->IsActiveSelf());
    popup->Hide();
    RunSeconds(1);
    EXPECT_TRUE(edge->IsActiveSelf());
}

TEST(TileMatchHomeKit, TheProfileAsksForAFirstNameUntilOneIsChosen) {
    for (const std::string path : {"games/tilematch/shell/home", "games/tilematch/pair/home"}) {
        UserProperty::IsFirstChangeName.Set(0);
        const Ref<Node> home = Home(path);
        const Ref<Node> dot = home->FindDescendant("Profile/NameDot");
        EXPECT_TRUE(dot->IsActiveSelf()) << path;
        UserProperty::IsFirstChangeName.Set(1);
        EXPECT_FALSE(dot->IsActiveSelf()) << path;
        home->Destroy();
        RunFrames();
    }
}

TEST(TileMatchHomeKit, ALockedLuckyBoxShowsNoMarkBesideTheButtonsThatTakeItsPlace) {
    UserProperty::ProgressLevel.Set(0);
    zelto::UserGatcha::Ins()->UpdateNewDayLogin();
    const Ref<Node> home = Home("games/tilematch/pair/home");
    ASSERT_FALSE(home->FindDescendant("LuckyBox/UILuckyBoxButton")->IsActiveSelf()) << "locked at the first level";
    // A box is left to pick, so its mark is on, but it goes with its locked button.
    const Ref<Node> dot = home->FindDescendant("LuckyDot");
    EXPECT_TRUE(dot->IsActiveSelf());
    EXPECT_FALSE(dot->IsActive());

    // Unlocked, the mark sits on its own button's corner.
    UserProperty::ProgressLevel.Set(99);
    home->FindDescendant("LuckyBox")->Get<tilematch::unlock::FeatureButton>()->UpdateUI();
    RunFrames(2);
    const Ref<Node> button = home->FindDescendant("LuckyBox/UILuckyBoxButton");
    ASSERT_TRUE(button->IsActive());
    EXPECT_TRUE(dot->IsActive());
    EXPECT_FALSE(Canvas::ScreenRect(*dot).Intersection(Canvas::ScreenRect(*button)).IsEmpty());
}

// The heart stands between the title and the refill, touching neither, in both modes' lives shops.
TEST(TileMatchHomeKit, TheLivesShopsHeartClearsItsTitleAndItsRefill) {
    const auto check = [](const Component& popup, const char* mode) {
        RunSeconds(1);
        const Rect heart = Canvas::ScreenRect(*popup.GetNode().FindDescendant("Heart"));
        for (const char* other : {"Title", "lifeBuyButton"}) {
            const Rect rect = Canvas::ScreenRect(*popup.GetNode().FindDescendant(other));
            EXPECT_TRUE(heart.Intersection(rect).IsEmpty()) << mode << ": the heart touches " << other;
        }
        Popups::HideAll(Pace::Instant);
        RunFrames(2);
    };
    check(*Match3::ShopLifePopup::Show(false, false, true, false), "triple");
    check(*Ziriz2::ShopLifePopup::Open(false, false, true, false), "pair");
}

struct RoomListener : Component {
    void Shown() { heard.push_back("ShowRoomTab"); }
    void Hidden() { heard.push_back("HideRoomTab"); }
    std::vector<std::string> heard;
};

TEST(TileMatchHomeKit, ThePairHomesPagesGoHomeWhenShownTheCoinsLeadToTheShopAndTheTabsLightWithTheirPage) {
    AddContent("test/Sheet.popup.yaml", "{Popup: {}}");
    // The broker tells its scopes only beside a game.
    const Ref<Node> game = Build("{children: [{use: games/tilematch/pair/world}, {Ziriz2.GameBroker: {}}]}");
    const Ref<RoomListener> listener = game->GetOrAdd<RoomListener>();
    Ziriz2::GameBroker::Subscribe("ShowRoomTab", listener.Get(), &RoomListener::Shown);
    Ziriz2::GameBroker::Subscribe("HideRoomTab", listener.Get(), &RoomListener::Hidden);
    UserProperty::IsRating.Set(1);
    const Ref<Node> home = Home("games/tilematch/pair/home");
    RunSeconds(0.5f);
    const Ref<Ziriz2::UICustomPages> pages = home->FindDescendant("Pages")->Get<Ziriz2::UICustomPages>();
    const auto page = [&pages] { return pages->CurrTabItem()->Name(); };
    const auto tab = [&home](std::string_view name) { return home->FindDescendant(fmt::format("Tab{}", name)); };
    const auto alpha = [&tab](std::string_view name, std::string_view part) {
        return tab(name)->FindChild(part)->Get<Graphic>()->GetColor().a;
    };
    const auto lit = [&tab](std::string_view name) {
        EXPECT_NE(tab(name)->FindChild("Normal")->IsActiveSelf(), tab(name)->FindChild("Selected")->IsActiveSelf());
        return tab(name)->FindChild("Selected")->IsActiveSelf();
    };
    ASSERT_EQ(page(), "HOME");
    EXPECT_TRUE(lit("Home"));
    EXPECT_FALSE(lit("Shop"));
    EXPECT_FLOAT_EQ(alpha("Home", "Word"), 1);
    EXPECT_FLOAT_EQ(alpha("Shop", "Word"), 0);
    EXPECT_FLOAT_EQ(alpha("Shop", "Glow"), 0);

    // A tap on the coins over a popup opens nothing, as the mode has no coin shop; on the home it turns to the shop,
    // whose word and glow come in over the tab's progress, not at once.
    Button& coins = *home->FindDescendant("TopBar/Coin")->Get<Button>();
    const Ref<Popup> popup = Popups::Create<Popup>("Sheet");
    popup->Show(Queueing::AtOnce);
    RunFrames(2);
    coins.Click();
    RunSeconds(0.5f);
    EXPECT_EQ(page(), "HOME");
    EXPECT_EQ(Popups::VisibleCount(), 1);
    popup->Hide();
    RunSeconds(1);
    coins.Click();
    RunSeconds(0.1f);
    EXPECT_GT(alpha("Shop", "Word"), 0);
    EXPECT_LT(alpha("Shop", "Word"), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(page(), "SHOP");
    EXPECT_TRUE(lit("Shop"));
    EXPECT_FALSE(lit("Home"));
    EXPECT_FLOAT_EQ(alpha("Shop", "Word"), 1);
    EXPECT_FLOAT_EQ(alpha("Shop", "Glow"), 1);
    EXPECT_FLOAT_EQ(alpha("Home", "Glow"), 0);
    EXPECT_FLOAT_EQ(alpha("Home", "Word"), 0);
    EXPECT_TRUE(home->FindDescendant("SHOP/Card/Shop/List")->IsActive());

    // Into the room and out of it the pair broker hears; hidden on the shop page, the pages come back home.
    pages->FocusTab("ROOM");
    RunSeconds(0.5f);
    pages->FocusTab("SHOP");
    RunSeconds(0.5f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ShowRoomTab", "HideRoomTab"}));
    ASSERT_EQ(page(), "SHOP");
    World::Find<View>(Search::IncludeInactive)->Hide(Pace::Instant);
    RunFrames(2);
    World::Find<View>(Search::IncludeInactive)->Show(Pace::Instant);
    RunSeconds(0.5f);
    EXPECT_EQ(page(), "HOME");
    EXPECT_TRUE(lit("Home"));
    EXPECT_TRUE(home->FindDescendant("normalPlayBtn")->IsActive());
}

} // namespace
} // namespace tilematch::widgets
