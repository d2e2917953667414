// The pair mode's day shop: its list leaves out what was bought in the offer period and grows from the widget laid
// out under it; a purchase of one of its packages starts the period once; the offer opens on a return home while due
// and closes with a purchase; the countdown runs to midnight; the remove-ads button needs the shop's switch; and the
// coin and life shops' Show does nothing.
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/store/purchases/IPurchaseListener.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/LoadingDecor.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "games/tilematch/shop/SpecialOffer.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "tests/support/Harness.h"

namespace Ziriz2 {
namespace {

Match3::ShopConfig Group(const std::string& name, std::initializer_list<int> ids) {
    Match3::ShopConfig shop;
    shop.name = name;
    for (const int id : ids) shop.shopElements.push_back({zelto::IAPPackageId(id)});
    return shop;
}

std::string Product(int id) {
    return zelto::IAPPackageAsset::Ins()->Find(id)->productId;
}

// The package widgets under the open shop's list, in order, and which of them show.
std::vector<std::pair<std::string, bool>> Widgets() {
    std::vector<std::pair<std::string, bool>> widgets;
    const Ref<Node> list = ShopCoinPopup::Ins()->GetNode().FindDescendant("List/Content");
    for (const Node* child : list->Children()) widgets.emplace_back(child->Name(), child->IsActiveSelf());
    return widgets;
}

std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& [name, active] : Widgets()) {
        if (active) shown.push_back(name);
    }
    return shown;
}

void OpenShop() {
    ShopCoinPopup::Open(false);
    RunSeconds(1);
    ASSERT_TRUE(ShopCoinPopup::Ins());
}

void CloseShop() {
    ShopCoinPopup::Dismiss();
    RunSeconds(1);
}

// The day's group is whatever the test names: the weekday's pick is made first and then replaced.
void UseGroup(const Match3::ShopConfig& shop) {
    SetWeeklyShop::TodayShop();
    std::vector<Match3::ShopConfig>& shops = MatchGameConfig::Ins()->shopConfigs;
    std::erase_if(shops, [&](const Match3::ShopConfig& s) { return s.name == shop.name; });
    shops.push_back(shop);
    MatchSaveData::Ins()->todayShop = shop.name;
}

// Each mode's day groups name its own store packages, and the settings check finds a missing or empty day.
TEST(TileMatchPairShop, EachModesDayGroupsSellItsOwnPackagesAndTheCheckFindsAMissingOrEmptyDay) {
    const std::tuple<const std::vector<Match3::ShopConfig>*, int, const char*> modes[] = {
        {&Match3::Match3GameConfig::Ins()->shopConfigs, Match3::kTriplePackages, "Coin"},
        {&MatchGameConfig::Ins()->shopConfigs, kPairPackages, "Cash"}};
    for (const auto& [shops, group, currency] : modes) {
        {
            LogCapture log;
            const Value where;
            Problems problems(where);
            Match3::ValidateShops(*shops, problems);
            EXPECT_FALSE(log.Has("a shop group")) << currency;
        }
        for (const Match3::ShopConfig& shop : *shops) {
            for (const Match3::ShopElement& element : shop.shopElements) {
                const zelto::IAPPackage* package = zelto::IAPPackageAsset::Ins()->Find(element.packageId.id);
                ASSERT_TRUE(package) << shop.name << element.packageId.id;
                EXPECT_EQ(package->groupId, group) << shop.name << element.packageId.id;
            }
        }
    }
    std::vector<Match3::ShopConfig> spoilt = MatchGameConfig::Ins()->shopConfigs;
    std::erase_if(spoilt, [](const Match3::ShopConfig& shop) { return shop.name == "thurday"; });
    std::ranges::find(spoilt, std::string("all"), &Match3::ShopConfig::name)->shopElements.clear();
    LogCapture log;
    const Value where;
    Problems problems(where);
    Match3::ValidateShops(spoilt, problems);
    EXPECT_TRUE(log.Has("a shop group named thurday"));
    EXPECT_TRUE(log.Has("a shop group named all"));
    EXPECT_FALSE(log.Has("a shop group named monday"));
}

// Shows the list again, as each opening of its popup does.
void ReopenList() {
    const Ref<Node> list = ShopCoinPopup::Ins()->GetNode().FindDescendant("List/Content");
    list->SetActive(false);
    list->SetActive(true);
    RunFrames(2);
}

TEST(TileMatchPairShop, TheListLeavesOutWhatWasBoughtAndReusesAPoolGrownFromItsLaidOutWidget) {
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    UseGroup(Group("five", {7211, 7212, 7213, 7214, 7212}));
    // Two bought in this offer period: the other three show, in the group's order.
    save->specialIAPLimits = {Product(7212), Product(7214)};
    OpenShop();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7211", "7213"}));
    EXPECT_EQ(Widgets().size(), 2u) << "the laid-out widget is the pool's first";

    save->specialIAPLimits.clear();
    ReopenList();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7211", "7212", "7213", "7214", "7212"}));
    EXPECT_EQ(Widgets().size(), 5u);

    // A shorter day after a longer one reuses the first widgets and puts the rest away.
    UseGroup(Group("three", {7214, 7211, 7213}));
    ReopenList();
    const auto widgets = Widgets();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7214", "7211", "7213"}));
    EXPECT_EQ(widgets.size(), 5u) << "the pool never shrinks";

    // No group of the day's name: nothing shows, and the note says so.
    save->todayShop = "nosuchday";
    ReopenList();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(ShopCoinPopup::Ins()->GetNode().FindDescendant("Empty")->IsActiveSelf());
    CloseShop();
}

// A purchase of that product completes; with `close` its result popup closes, as by its button.
void Buy(zelto::IPurchaseListener& listener, const std::string& productId, bool close = true) {
    zelto::Product product;
    product.definition.storeSpecificId = productId;
    listener.OnPurchaseBegin();
    listener.OnPurchaseCompleted(product);
    RunSeconds(1);
    if (!close) return;
    ASSERT_TRUE(PurchasePopup::Ins());
    PurchasePopup::Ins()->Hide();
    RunSeconds(1);
}

TEST(TileMatchPairShop, APurchaseFromTheDaysShopIsCountedOnceStartsTheOfferPeriodAndLeavesTheList) {
    const Ref<MatchSaveData> save = MatchSaveData::Ins();
    UseGroup(Group("day", {7211, 7212}));
    save->specialIAPLimits.clear();
    save->showSpecialOfferTime = zelto::SynchronizableTime(14);
    const Ref<Node> home =
        Build(
            "{children: [{use: games/tilematch/pair/world}, {Ziriz2.GameBroker: {}, Ziriz2.PurchaseHandler: {}},"
            " {name: Home, Ziriz2.UIPurchase: {}}]}")
            ->FindChild("Home");
    zelto::IPurchaseListener& listener = *World::Find<PurchaseHandler>();
    EXPECT_EQ(home->Get<UIPurchase>()->GetProductId(7212), Product(7212));
    EXPECT_EQ(home->Get<UIPurchase>()->GetProductId(99999), "");
    OpenShop();

    Buy(listener, Product(7211), false);
    EXPECT_EQ(save->specialIAPLimits, std::vector<std::string>{Product(7211)});
    // The offer was due: its period runs to the start of tomorrow.
    const double left = save->showSpecialOfferTime.DiffSeconds();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 24 * 3600);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7211", "7212"})) << "nothing moves under the open result";
    ASSERT_TRUE(PurchasePopup::Ins());
    PurchasePopup::Ins()->Hide();
    RunSeconds(1);
    EXPECT_FALSE(ShopCoinPopup::Ins()) << "a shop opened from the home closes after a good purchase";

    // Bought again while the period runs: counted once, the deadline left alone.
    const double deadline = save->showSpecialOfferTime.DiffSeconds();
    Buy(listener, Product(7211));
    EXPECT_EQ(save->specialIAPLimits.size(), 1u);
    EXPECT_NEAR(save->showSpecialOfferTime.DiffSeconds(), deadline, 5);

    // A package of no day's shop changes nothing; and the triple mode's record never hears of the pair's purchase.
    Buy(listener, "com.zeltos.tarnowvale.16_10m");
    EXPECT_EQ(save->specialIAPLimits.size(), 1u);
    EXPECT_TRUE(Match3::Match3SaveData::Ins()->specialIAPLimits.empty());

    // With the bought one listed, a shop opened in a level shows the rest, and the next bought one leaves as its
    // result closes while that shop stays.
    ShopCoinPopup::Open(true);
    RunSeconds(1);
    ASSERT_TRUE(ShopCoinPopup::Ins());
    EXPECT_EQ(Shown(), std::vector<std::string>{"7212"});
    Buy(listener, Product(7212));
    ASSERT_TRUE(ShopCoinPopup::Ins());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(ShopCoinPopup::Ins()->GetNode().FindDescendant("Empty")->IsActiveSelf());
}

TEST(TileMatchPairShop, AnArrivalOpensTheOfferOnlyWhenDueAfterTheFirstLevelsAndAPurchaseClosesIt) {
    const Ref<Node> home = Build(R"(
name: Home
Ziriz2.CheckOffer: {}
children:
  - name: Cell
    Ziriz2.UISpecialOfferButton: {button: "@Button"}
    children: [{name: Button}]
)");
    const Ref<Node> button = home->FindDescendant("Button");
    UseGroup(Group("day", {7213, 7211}));
    const int tutorial = RemoteConfigManager::LevelCompleteTutorial();
    struct Case {
        int progress;
        bool due;
        const char* event;
        bool opens;
    };
    // An arrival in the mode opens it; a return home from a level does not.
    for (const Case& c :
         {Case{tutorial - 1, true, "GoToMatchMainMenu", false}, Case{tutorial, false, "GoToMatchMainMenu", false},
          Case{tutorial, true, "BackToMain", false}, Case{tutorial, true, "GoToMatchMainMenu", true},
          Case{tutorial, true, "GoToMatch3MainMenu", false}}) {
        UserProperty::ProgressLevel.Set(c.progress);
        const Ref<MatchSaveData> save = MatchSaveData::Ins();
        if (c.due) {
            save->showSpecialOfferTime = zelto::SynchronizableTime(14);
        } else {
            save->showSpecialOfferTime.UpdateTimeByDay(save->TimeKey(14), 1);
        }
        GameEventBus::Send(c.event);
        RunSeconds(0.6f);
        const Ref<SpecialOfferPopup> offer = SpecialOfferPopup::Ins();
        EXPECT_EQ(static_cast<bool>(offer), c.opens) << c.progress << c.due << c.event;
        if (offer) {
            // The first package of the day's group, bought or not.
            EXPECT_TRUE(offer->GetNode().FindDescendant("7213")) << c.event;
        }
        // A good purchase's result closing: the offer goes, and the button shows only while the offer is due.
        PurchaseHandler::state.onPurchaseSuccess();
        RunSeconds(0.6f);
        EXPECT_FALSE(SpecialOfferPopup::Ins());
        EXPECT_EQ(button->IsActiveSelf(), c.due);
        EXPECT_FALSE(Match3::SpecialOfferPopup::Ins()) << "the triple mode's offer stays shut";
    }
}

TEST(TileMatchPairShop, TheCountdownRunsToTheNextMidnightAndTheRemoveAdsButtonNeedsTheShopSwitch) {
    const Ref<Node> countdown = Build(R"(
name: Countdown
Ziriz2.UIFakeCountDown: {day: 1, countDownTime: "@Time"}
children: [{name: Time, Label: {}, Ziriz2.UICountDownTimeExt: {}}]
)");
    RunSeconds(0.5f);
    const Ref<zelto::UICountDownTime> time = countdown->FindDescendant("Time")->Get<zelto::UICountDownTime>();
    ASSERT_TRUE(time);
    const DateTime now = Calendar::Now();
    const double untilMidnight = now.Date().AddDays(1).SecondsSince(now);
    EXPECT_NEAR(time->Seconds(), untilMidnight, 5);

    const Ref<Node> cell = Build(R"(
name: NoAds
Ziriz2.UIRemoveAdsButton: {isShowPurchase: false}
children: [{name: UIRemoveAdsButton, Button: {}}]
)");
    const Ref<Node> button = cell->FindChild("UIRemoveAdsButton");
    MatchGameConfig& config = *MatchGameConfig::Ins();
    struct Case {
        int vip;
        bool shopActive;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{0, false}, Case{0, true}}) {
        UserProperty::Vip.Set(c.vip);
        config.isShopActive = c.shopActive;
        RunFrames(2);
        EXPECT_EQ(button->IsActiveSelf(), c.vip == 0 && c.shopActive) << c.vip << c.shopActive;
    }
    // Its tap opens the pair's no-ads popup, with its purchase as the button was set up.
    cell->Get<UIRemoveAdsButton>()->ButtonHandler();
    RunSeconds(1);
    const Ref<NoAdsPopup> popup = World::Find<NoAdsPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetNode().FindDescendant("NoAdsPackage")->IsActiveSelf());
    EXPECT_FALSE(World::Find<Match3::NoAdsPopup>());
}

std::string TextIn(const Ref<Node>& root, const char* name) {
    const Ref<Node> found = root->FindDescendant(name);
    return found ? found->Get<Label>()->Text() : std::string("<none>");
}

TEST(TileMatchPairShop, ARestoreShowsTheWaitingPopupWhileItRunsThenThePairsResult) {
    Build(
        "{children: [{use: games/tilematch/pair/world}, {Ziriz2.GameBroker: {}, Ziriz2.PurchaseHandler: {}},"
        " {name: Shop, Ziriz2.UIRestorePurchase: {}}]}");
    zelto::IPurchaseListener& listener = *World::Find<PurchaseHandler>();
    for (const bool success : {true, false}) {
        listener.OnRestorePurchaseBegin();
        RunSeconds(0.5f);
        EXPECT_TRUE(WaitingPopup::Ins(tilematch::kZiriz2Shell));
        if (success) {
            listener.OnRestorePurchaseSuccess(1);
        } else {
            listener.OnRestorePurchaseFailed();
        }
        RunSeconds(1);
        EXPECT_FALSE(WaitingPopup::Ins(tilematch::kZiriz2Shell));
        const Ref<PurchasePopup> result = PurchasePopup::Ins();
        ASSERT_TRUE(result) << success;
        const Ref<Node> root = NodeRef(&result->GetNode());
        EXPECT_EQ(TextIn(root, "Heading"), success ? "Restore success" : "Restore failed");
        EXPECT_EQ(root->FindDescendant("Failed")->IsActiveSelf(), !success);
        EXPECT_FALSE(Match3::PurchasePopup::Ins());
        result->Hide();
        RunSeconds(1);
    }
}

// The page of the shop slides away while its restore runs: the waiting popup, which takes every tap, goes with it
// rather than stand for good, as nothing hears the restore's end for the shop any more.
TEST(TileMatchPairShop, AShopThatGoesAwayWhileItsRestoreRunsTakesTheWaitingPopupWithIt) {
    const Ref<Node> root = Build(
        "{children: [{use: games/tilematch/pair/world}, {Ziriz2.GameBroker: {}, Ziriz2.PurchaseHandler: {}},"
        " {name: Shop, Ziriz2.UIRestorePurchase: {}}]}");
    const Ref<Node> shop = root->FindChild("Shop");
    zelto::IPurchaseListener& listener = *World::Find<PurchaseHandler>();
    listener.OnRestorePurchaseBegin();
    RunSeconds(0.5f);
    ASSERT_TRUE(WaitingPopup::Ins(tilematch::kZiriz2Shell));
    shop->SetActive(false);
    listener.OnRestorePurchaseSuccess(1);
    RunSeconds(1);
    EXPECT_FALSE(WaitingPopup::Ins(tilematch::kZiriz2Shell));
    EXPECT_FALSE(Popups::AnyVisible());

    // Back on screen, the shop's next restore runs as the first would have.
    shop->SetActive(true);
    listener.OnRestorePurchaseBegin();
    RunSeconds(0.5f);
    EXPECT_TRUE(WaitingPopup::Ins(tilematch::kZiriz2Shell));
    listener.OnRestorePurchaseFailed();
    RunSeconds(1);
    EXPECT_FALSE(WaitingPopup::Ins(tilematch::kZiriz2Shell));
    ASSERT_TRUE(PurchasePopup::Ins());
    EXPECT_EQ(TextIn(NodeRef(&PurchasePopup::Ins()->GetNode()), "Heading"), "Restore failed");
}

TEST(TileMatchPairShop, TheCoinAndLifeShopsNeverOpenAndTheLifeShopsRefillCostsFiftyCashACoin) {
    EXPECT_FALSE(ShopCoinPopup::Show(false));
    EXPECT_FALSE(ShopCoinPopup::Show(true));
    EXPECT_FALSE(ShopLifePopup::Show(true, false, false, false));
    RunSeconds(1);
    EXPECT_FALSE(Popups::AnyVisible());

    // Opened by its layout's name: the refill is priced in Cash with thousands grouped, red while short.
    const long long cost = 50LL * MatchGameConfig::Ins()->refillLifeCost;
    ASSERT_GE(cost, 1000);
    Life::SetValue(0);
    Cash::SetValue(cost - 1);
    Ref<ShopLifePopup> shop = ShopLifePopup::Open(false, false, true, false);
    RunSeconds(0.6f);
    const Ref<Node> root = NodeRef(&shop->GetNode());
    EXPECT_EQ(TextIn(root, "Title"), "Out of life");
    EXPECT_EQ(TextIn(root, "Cost/Amount"), GroupThousands(cost));
    EXPECT_EQ(root->FindDescendant("Cost/Amount")->Get<Label>()->GetColor(), (Color{1, 0, 0, 1}));
    // Short of Cash nothing happens: no coin shop to go to.
    shop->BuyButtonClick();
    RunSeconds(0.6f);
    EXPECT_EQ(Cash::Value(), cost - 1);
    EXPECT_EQ(Life::Value(), 0);
    EXPECT_EQ(ShopLifePopup::Ins(), shop);
    Cash::SetValue(cost + 7);
    RunFrames(2);
    EXPECT_EQ(root->FindDescendant("Cost/Amount")->Get<Label>()->GetColor(), (Color{1, 1, 1, 1}));
    shop->BuyButtonClick();
    EXPECT_EQ(Cash::Value(), 7);
    EXPECT_EQ(Life::Value(), Life::Currency()->GrowMaxValue());
    RunSeconds(0.6f);
    EXPECT_FALSE(ShopLifePopup::Ins());

    // Infinite lives granted meanwhile close it.
    shop = ShopLifePopup::Open(false, false, true, false);
    RunSeconds(0.6f);
    MatchSaveData::Ins()->healthProtectTime.UpdateTimeBySecond(MatchSaveData::Ins()->TimeKey(11), 600);
    SetInfinityLive::onSetInfinityLive();
    RunSeconds(0.6f);
    EXPECT_FALSE(ShopLifePopup::Ins());
}

} // namespace
} // namespace Ziriz2
