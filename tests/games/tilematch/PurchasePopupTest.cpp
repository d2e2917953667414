// The matching modes' purchase results: a purchase holds the reward flights until its result closes, the close of a
// good one wakes the shop widgets that wait on it, and a restore answers with its own result popup.
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/shop/IAPPackageAsset.h"
#include "framework/store/purchases/IPurchaseListener.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shop/PurchasePopup.h"
#include "games/tilematch/shop/StreakPacks.h"
#include "games/tilematch/shop/WeeklyShop.h"
#include "games/tilematch/streak/StreakManager.h"
#include "tests/support/Harness.h"

namespace Match3 {
namespace {

// In the open result popup: the app's purchase-failed popup beside it has labels of the same names.
std::string Text(const char* name) {
    // Each step from popup to node to label may come up empty. All of these end in an empty
    // string, so a missing popup fails the caller's comparison instead of dereferencing null.
    const Ref<PurchasePopup> popup = PurchasePopup::Ins();
    const Ref<Node> node = popup ? popup->GetNode().FindDescendant(name) : Ref<Node>{};
    const Ref<Label> label = node ? node->Get<Label>() : Ref<Label>{};
    return label ? label->Text() : "";
}

// False can mean an inactive node, a missing node or no open popup. Callers expecting false
// therefore first assert that the popup is open, or the check would pass for the wrong reason.
bool Shown(const char* name) {
    const Ref<PurchasePopup> popup = PurchasePopup::Ins();
    const Ref<Node> node = popup ? popup->GetNode().FindDescendant(name) : Ref<Node>{};
    return node && node->IsActive();
}

// Three purchases go through the same handler in turn: a good one, a failed one and a cancelled
// one. The list of wake-ups runs on across them, so its size of 1 after the failure shows that the
// failure added nothing.
TEST(TileMatchPurchasePopup, APurchaseHoldsTheFlightsUntilItsResultClosesAndOnlyThanksWakesTheShop) {
    // The mode's root relays the store's news through the broker to the home's listener.
    Build(R"(
children:
  - {use: games/tilematch/play/world}
  - {Match3.GameBroker: {}, Match3.PurchaseHandler: {}}
  - {name: Home, Match3.UIPurchase: {}}
)");
    // The test plays the store's part and calls the handler through its listener interface. A
    // result is always preceded by a begin, which is what stops the flights.
    zelto::IPurchaseListener& listener = *World::Find<PurchaseHandler>();
    zelto::CollectingManager& collecting = *zelto::CollectingManager::Ins();
    zelto::Product product;
    product.definition.storeSpecificId = "com.zeltos.tarnowvale.16_10m";
    // What the waiting widgets see when they are woken.
    std::vector<std::pair<bool, std::string>> woken;
    const Ref<Node> widget = Build("{name: Widget}");
    // The gate and the bought id are recorded inside the callback, because their values at that
    // very moment are what matters. Reading them after the close could not show which came first,
    // the release or the wake-up.
    PurchaseHandler::state.onPurchaseSuccess.Add(
        NodeRef(widget), [&] { woken.emplace_back(collecting.AllowCollect(), PurchaseHandler::state.iapIdIsBuying); });

    // The flights are stopped as soon as the purchase begins, with no frame run in between and
    // before any result is known.
    listener.OnPurchaseBegin();
    EXPECT_FALSE(collecting.AllowCollect());
    listener.OnPurchaseCompleted(product);
    RunSeconds(1);
    ASSERT_TRUE(PurchasePopup::Ins());
    EXPECT_EQ(Text("Heading"), "Thank you");
    EXPECT_EQ(Text("Message"), "Item was successfully purchased.");
    // The cross belongs to the failed result. The popup was asserted to be open above, so this
    // false really speaks of the node.
    EXPECT_FALSE(Shown("Cross"));
    EXPECT_FALSE(collecting.AllowCollect());
    EXPECT_TRUE(woken.empty()) << "nothing redraws under the open result";
    // Closing sets off the rest in a fixed order: the flights are released, then the success event
    // wakes the widgets, which can still read the bought id. Waking them first would record false
    // in the pair.
    PurchasePopup::Ins()->Hide();
    RunSeconds(1);
    EXPECT_TRUE(collecting.AllowCollect());
    EXPECT_FALSE(PurchasePopup::Ins());
    ASSERT_EQ(woken.size(), 1u);
    EXPECT_TRUE(woken[0].first) << "the flights are let go before the widgets wake";
    EXPECT_EQ(woken[0].second, product.definition.storeSpecificId);

    // A failure holds the flights until its popup closes too, and wakes nothing.
    listener.OnPurchaseBegin();
    // By the time a new purchase has begun, the id of the last one is gone from the shared state.
    // The failure below must not fill it in, which the end of this part checks again.
    EXPECT_EQ(PurchaseHandler::state.iapIdIsBuying, "");
    listener.OnPurchaseFailed(&product, zelto::PurchaseFailureReason::Unknown);
    RunSeconds(1);
    ASSERT_TRUE(PurchasePopup::Ins());
    EXPECT_EQ(Text("Heading"), "Purchase failed");
    EXPECT_TRUE(Shown("Cross"));
    EXPECT_FALSE(collecting.AllowCollect());
    PurchasePopup::Dismiss();
    RunSeconds(1);
    EXPECT_FALSE(PurchasePopup::Ins());
    EXPECT_TRUE(collecting.AllowCollect());
    // The size is still 1 from the good purchase, so closing the failure's popup raised no success
    // event.
    EXPECT_EQ(woken.size(), 1u);
    EXPECT_EQ(PurchaseHandler::state.iapIdIsBuying, "");

    // A cancel is no failure: nothing opens, and the flights go at once.
    listener.OnPurchaseBegin();
    listener.OnPurchaseFailed(&product, zelto::PurchaseFailureReason::UserCancelled);
    RunSeconds(1);
    // This counts every visible popup, not just this mode's result, so the app's own
    // purchase-failed popup must stay away on a cancel too.
    EXPECT_EQ(Popups::VisibleCount(), 0);
    EXPECT_TRUE(collecting.AllowCollect());
}

// The mode's root outlives its scene: the handler of a later visit takes over, so a purchase is told, and shown, once.
TEST(TileMatchPurchasePopup, ALaterVisitsHandlerTakesOverAndAResultShowsOnce) {
    Build(R"(
children:
  - {use: games/tilematch/play/world}
  - {Match3.GameBroker: {}, Match3.PurchaseHandler: {}}
  - {name: Home, Match3.UIPurchase: {}}
)");
    // Adds a second handler while the first one's tree is still built, as a later visit to the
    // mode would.
    Build("Match3.PurchaseHandler: {}");
    RunFrames(1);
    // Inactive handlers are searched too, so a first handler that was merely switched off would
    // still make the count 2. One found means that the earlier one is gone.
    const std::vector<Ref<PurchaseHandler>> handlers = World::FindAll<PurchaseHandler>(Search::IncludeInactive);
    ASSERT_EQ(handlers.size(), 1u);
    zelto::Product product;
    product.definition.storeSpecificId = "com.zeltos.tarnowvale.16_10m";
    zelto::IPurchaseListener& listener = *handlers.front();
    listener.OnPurchaseBegin();
    listener.OnPurchaseCompleted(product);
    RunSeconds(1);
    // Two handlers answering the same purchase could each ask for a result, so the count of
    // visible popups is checked and not just that one is open.
    EXPECT_EQ(Popups::VisibleCount(), 1);
    EXPECT_EQ(PurchaseHandler::state.iapIdIsBuying, product.definition.storeSpecificId);
}

TEST(TileMatchPurchasePopup, ThePairShowsItsOwnResultWithItsPictureAndFailureGroup) {
    Build(R"(
children:
  - {use: games/tilematch/pair/world}
  - {Ziriz2.GameBroker: {}, Ziriz2.PurchaseHandler: {}}
  - {name: PairHome, Ziriz2.UIPurchase: {}}
)");
    zelto::IPurchaseListener& listener = *World::Find<Ziriz2::PurchaseHandler>();
    zelto::Product product;
    product.definition.storeSpecificId = "com.zeltos.tarnowvale.16_10m";
    // Each mode has its own shared state and success event. Counting both shows that a purchase
    // made in the pair mode doesn't reach the triple's widgets.
    int tripleWoken = 0;
    int pairWoken = 0;
    const Ref<Node> widget = Build("{name: Widget}");
    PurchaseHandler::state.onPurchaseSuccess.Add(NodeRef(widget), [&] { ++tripleWoken; });
    Ziriz2::PurchaseHandler::state.onPurchaseSuccess.Add(NodeRef(widget), [&] { ++pairWoken; });
    const std::tuple<bool, const char*, const char*> results[] = {
        {true, "Thank you", "icon/party"},
        {false, "Purchase failed", "icon/warning"},
    };
    // The flag picks the call made to the listener and also the expected state of the failure
    // group, which must be active exactly when the purchase failed.
    for (const auto& [success, title, picture] : results) {
        listener.OnPurchaseBegin();
        if (success) {
            listener.OnPurchaseCompleted(product);
        } else {
            listener.OnPurchaseFailed(&product, zelto::PurchaseFailureReason::Unknown);
        }
        RunSeconds(1);
        const Ref<Ziriz2::PurchasePopup> popup = Ziriz2::PurchasePopup::Ins();
        ASSERT_TRUE(popup) << title;
        // The unqualified name means the triple's popup here, since the test sits in the Match3
        // namespace.
        EXPECT_FALSE(PurchasePopup::Ins()) << "the pair's popup, not the triple's";
        const Ref<Label> heading = popup->GetNode().FindDescendant("Heading")->Get<Label>();
        EXPECT_EQ(heading->Text(), title);
        EXPECT_EQ(popup->GetNode().FindDescendant("Failed")->IsActive(), !success);
        EXPECT_EQ(popup->GetNode().FindDescendant("Badge")->Get<Image>()->GetSprite().Name(), picture);
        Ziriz2::PurchasePopup::Dismiss();
        RunSeconds(1);
    }
    // Two results were shown but one of them was a failure, so the pair's event fired once in all.
    EXPECT_EQ(pairWoken, 1);
    EXPECT_EQ(tripleWoken, 0);
    // Both modes hold back the same collecting manager, so a pair purchase that failed to release
    // it would block the flights everywhere.
    EXPECT_TRUE(zelto::CollectingManager::Ins()->AllowCollect());
}

TEST(TileMatchPurchasePopup, TheHomesPurchaseEntryStepsAsideWhileAPopupIsUp) {
    const Ref<Node> home = Build(R"(
name: Home
Match3.CheckPurchaseMainView: {purchaseNode: "@Packs"}
children: [{name: Packs}]
)");
    const Ref<Node> packs = home->FindChild("Packs");
    // What earlier purchases queued goes first.
    for (int i = 0; i < 10 && (Popups::AnyVisible() || Popups::QueueCount() > 0); ++i) {
        Popups::HideAll(Pace::Instant);
        RunSeconds(0.5f);
    }
    // The view gets a moment to see that no popup is up before its starting state is checked.
    // Without that state the later switch to inactive would prove little.
    RunSeconds(0.1f);
    EXPECT_TRUE(packs->IsActiveSelf());
    PurchasePopup::Show("Thank you", "", true, false);
    RunSeconds(0.2f);
    EXPECT_FALSE(packs->IsActiveSelf());
    PurchasePopup::Dismiss();
    RunSeconds(1);
    // On failure the message names the last popup shown, which tells whether something else came
    // up and kept the entry hidden.
    EXPECT_TRUE(packs->IsActiveSelf()) << Popups::LastShownName();
}

TEST(TileMatchPurchasePopup, AGoodPurchaseClosesTheHomesCoinShopButNotOneOpenedInALevel) {
    // The flag is both the way the shop is opened and the expected outcome: false must leave no
    // shop open, true must leave it standing.
    for (const bool ingame : {false, true}) {
        const Ref<ShopCoinPopup> shop = ShopCoinPopup::Show(ingame);
        RunSeconds(1);
        ASSERT_EQ(ShopCoinPopup::Ins(), shop);
        // The success event is raised directly, so no handler or result popup is needed to test
        // how the shop responds to it.
        PurchaseHandler::state.onPurchaseSuccess();
        RunSeconds(1);
        EXPECT_EQ(static_cast<bool>(ShopCoinPopup::Ins()), ingame) << ingame;
        // In the second round the shop is still open here and has to be closed by hand, or it
        // would remain for later tests.
        ShopCoinPopup::Dismiss();
        RunSeconds(1);
    }
}

TEST(TileMatchPurchasePopup, TheShopsFreeCoinsShowFromTheLevelThatShowsRewardedAds) {
    // The two levels lie on either side of the point where rewarded ads begin. The exact level
    // isn't fixed here, so it can move between them without breaking the test.
    for (const int level : {0, 1000}) {
        UserProperty::Match3Level.Set(level);
        ShopCoinPopup::Show();
        RunSeconds(1);
        const Ref<Node> entry = ShopCoinPopup::Ins()->GetNode().FindDescendant("FreeCoins");
        // The entry must exist at both levels. Just its active flag may differ, so a renamed or
        // removed node fails here instead of passing as hidden.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->IsActiveSelf(), level == 1000) << level;
        ShopCoinPopup::Dismiss();
        RunSeconds(1);
    }
}

// A package's decorations: the bonus line's amount or name, and the badges that take themselves away.
TEST(TileMatchPurchasePopup, ThePackageDecorationsShowWhatTheyAreGiven) {
    // A null text and an empty one mean different things: null expects the bonus from the mode's
    // settings, while "" expects a line with nothing on it.
    struct Case {
        const char* bonus;
        const char* text;
    };
    // Each mode's line falls back on its own settings' bonus.
    Ziriz2::MatchGameConfig::Ins()->adsPackagedItemBonus = Match3GameConfig::Ins()->adsPackagedItemBonus + 2;
    // The pair's bonus was just set to two more than the triple's, so a line that read the other
    // mode's settings would show the wrong number: 10 in the triple's would make it 12 in the
    // pair's. The values are copied here, so that change has to come first.
    const std::pair<const char*, int> modes[] = {{"Match3", Match3GameConfig::Ins()->adsPackagedItemBonus},
                                                 {"Ziriz2", Ziriz2::MatchGameConfig::Ins()->adsPackagedItemBonus}};
    for (const auto& [mode, settingsBonus] : modes) {
        // The cases cover four outcomes: a given amount is shown, a name is shown when there is no
        // amount, a currency alone falls back on the settings, and an amount without a currency
        // leaves the line empty.
        for (const Case& c :
             {Case{"{currencyId: 1002, amount: 500}", "500"}, Case{"{currencyId: 1002, bonusName: Gift}", "Gift"},
              Case{"{currencyId: 1002}", nullptr}, Case{"{amount: 7}", ""}}) {
            // Inserting at position 1 puts the label reference right after the opening brace, so
            // "{amount: 7}" becomes {bonusText: "@Amount", amount: 7}. Each case must therefore
            // begin with its brace.
            const Ref<Node> line =
                Build(std::string("{name: Bonus, children: [{name: Amount, Label: {}}], ") + mode +
                      ".UIIAPBonus: " + std::string(c.bonus).insert(1, "bonusText: \"@Amount\", ") + "}");
            const std::string expected = c.text ? c.text : std::to_string(settingsBonus);
            EXPECT_EQ(line->FindChild("Amount")->Get<Label>()->Text(), expected) << mode << c.bonus;
        }
    }
    // The two components read their text differently. The icon status stays when its text has
    // words in it. The VIP check stays when the text has words but its node is inactive, so
    // "Covered" goes because its text is active and "Blank" because its text is empty.
    const Ref<Node> badges = Build(R"(
children:
  - {name: Empty, Match3.UIIAPIconStatus: {text: "@Empty/Text"}, children: [{name: Text, Label: {}}]}
  - {name: Named, Match3.UIIAPIconStatus: {text: "@Named/Text"}, children: [{name: Text, Label: {text: Hot}}]}
  - {name: Shown, Match3.CheckVipIAP: {text: "@Shown/Text"}, children: [{name: Text, active: false, Label: {text: VIP}}]}
  - {name: Covered, Match3.CheckVipIAP: {text: "@Covered/Text"}, children: [{name: Text, Label: {text: VIP}}]}
  - {name: Blank, Match3.CheckVipIAP: {text: "@Blank/Text"}, children: [{name: Text, active: false, Label: {}}]}
)");
    // The badges take themselves away while the frames run, so their state is read after a short
    // wait.
    RunSeconds(0.3f);
    for (const auto& [name, shown] :
         {std::pair{"Empty", false}, {"Named", true}, {"Shown", true}, {"Covered", false}, {"Blank", false}}) {
        EXPECT_EQ(badges->FindChild(name)->IsActiveSelf(), shown) << name;
    }
}

TEST(TileMatchPurchasePopup, TheNoAdsPopupShowsItsPurchaseAsAskedAndClosesOnceAdsAreGone) {
    // At 0 the ads are still there and the popup stays open. The value is set to 1 further down
    // for the case where they are gone.
    UserProperty::Vip.Set(0);
    for (const bool purchase : {true, false}) {
        const Ref<NoAdsPopup> popup = NoAdsPopup::Show(purchase);
        RunSeconds(1);
        ASSERT_TRUE(World::Find<NoAdsPopup>());
        EXPECT_EQ(popup->GetNode().FindDescendant("NoAdsPackage")->IsActive(), purchase);
        // Each round closes its popup and waits, so the next one starts afresh and the final
        // search can't find a leftover.
        popup->Hide();
        RunSeconds(1);
    }
    UserProperty::Vip.Set(1);
    // The purchase is asked for here as well, yet the popup must be gone a second later, because
    // the state of the ads outweighs the request.
    NoAdsPopup::Show(true);
    RunSeconds(1);
    EXPECT_FALSE(World::Find<NoAdsPopup>());
}

TEST(TileMatchPurchasePopup, ARestoreShowsItsMarkWhileItRunsThenItsResult) {
    const Ref<Node> root = Build(R"(
children:
  - {use: games/tilematch/play/world}
  - {Match3.GameBroker: {}, Match3.PurchaseHandler: {}}
  - name: Shop
    Match3.UIRestorePurchase: {loadingNode: "@Restoring"}
    children: [{name: Restoring, active: false}]
)");
    const Ref<Node> shop = root->FindChild("Shop");
    zelto::IPurchaseListener& listener = *World::Find<PurchaseHandler>();
    // The last value says whether the cross is shown, which is the case for the failure. The
    // messages are compared exactly, including the space before the line break.
    const std::tuple<bool, const char*, const char*, bool> results[] = {
        {true, "Restore success", "Process is done for all restorable items.", false},
        {false, "Restore failed", "Something went wrong. \nPlease try again later.", true},
    };
    for (const auto& [success, title, message, cross] : results) {
        // The mark must be on as soon as the restore begins, since no frame runs before the check.
        // Both the success and the failure have to take it off again.
        listener.OnRestorePurchaseBegin();
        EXPECT_TRUE(shop->FindChild("Restoring")->IsActive());
        if (success) {
            listener.OnRestorePurchaseSuccess(2);
        } else {
            listener.OnRestorePurchaseFailed();
        }
        RunSeconds(1);
        EXPECT_FALSE(shop->FindChild("Restoring")->IsActive());
        ASSERT_TRUE(PurchasePopup::Ins()) << title;
        EXPECT_EQ(Text("Heading"), title);
        EXPECT_EQ(Text("Message"), message);
        EXPECT_EQ(Shown("Cross"), cross);
        // The first result is closed before the second restore begins, so the next round can't
        // read the old popup's texts.
        PurchasePopup::Ins()->Hide();
        RunSeconds(1);
    }
}

TEST(TileMatchPurchasePopup, OnlyTheRemovalOfAdsPaysTheVipBonus) {
    // The package is looked up by its number in the settings, and its product id is then used for
    // the paying call, so the test follows the id if the settings change it.
    const zelto::IAPPackage* noAds = zelto::IAPPackageAsset::Ins()->Find(7001);
    ASSERT_TRUE(noAds);
    int bonus = 0;
    for (const BonusConfig& config : Match3GameConfig::Ins()->bonusConfigs) {
        // A fixed amount in the settings.
        if (config.name == "vip" && !config.rewardDetail.currencies.empty())
            bonus = static_cast<int>(config.rewardDetail.currencies.front().amount.min);
    }
    // The bonus stays 0 when the settings hold no matching entry. Without this stop, the last
    // check would compare 0 with 0 and pass although nothing was paid.
    ASSERT_GT(bonus, 0);
    Coin::SetValue(0);
    // An ordinary pack and an empty id must both leave the balance at 0. They come before the
    // paying call, so a wrong payment can't hide in the final sum.
    UIPurchase::CheckNoAdsPackage("com.zeltos.tarnowvale.16_10m");
    UIPurchase::CheckNoAdsPackage("");
    EXPECT_EQ(Coin::Value(), 0);
    UIPurchase::CheckNoAdsPackage(noAds->productId);
    EXPECT_EQ(Coin::Value(), bonus);
}

} // namespace
} // namespace Match3

namespace Ziriz2 {
namespace {

// A bare component whose method can be subscribed to the broker. It counts the calls, so a notice
// sent twice for one purchase would be seen as well.
struct CompletionListener : Component {
    void Heard() { ++heard; }
    int heard = 0;
};

// A streak pack starts the ladder it was bought for, in the handler's own mode, on the game its grant counted; every
// completion, pack or not, tells the home so.
TEST(TileMatchPurchasePopup, AStreakPackStartsItsLadderOnTheGameItsGrantCountedAndEveryPurchaseTellsTheHome) {
    const Ref<Node> game = Build("{children: [{use: games/tilematch/pair/world}, {Ziriz2.GameBroker: {}}]}");
    const Ref<CompletionListener> home = game->GetOrAdd<CompletionListener>();
    GameBroker::Subscribe("PurchaseCompleted", home.Get(), &CompletionListener::Heard);
    // The manager may already exist, so it is built just when there is none.
    if (!StreakManager::Ins()) Build("Ziriz2.StreakManager: {}");
    zelto::IPurchaseListener& handler = *Build("Ziriz2.ShopIAPHandle: {showsLoading: false}")->Get<ShopIAPHandle>();
    using Feature::Streak::StreakGameSession;
    // The same text goes into both ids of the product, so the purchase is recognised whichever of
    // the two is compared. The product lives only for the length of the call.
    const auto buy = [&handler](std::string_view id) {
        zelto::Product product;
        product.definition.id = product.definition.storeSpecificId = std::string(id);
        handler.OnPurchaseCompleted(product);
    };

    // The chosen mode is shared state that outlives a test, so it is set to a known value before
    // the first purchase.
    StreakGameSession::selectedMode = StreakGameSession::NoChallenge;
    buy(zelto::ShippedProducts::TenMillion24.productId);
    EXPECT_EQ(StreakGameSession::selectedMode, StreakGameSession::NoChallenge) << "no game was counted";
    EXPECT_EQ(home->heard, 1);

    // Sets by hand the count that a grant would leave behind. The unrelated purchase below must
    // neither use it up nor choose a ladder.
    UserProperty::PaidGames24_10M.Set(1);
    buy("com.zeltos.tarnowvale.other");
    EXPECT_EQ(StreakGameSession::selectedMode, StreakGameSession::NoChallenge);
    EXPECT_EQ(UserProperty::PaidGames24_10M(), 1);
    EXPECT_EQ(home->heard, 2);

    // The same pack as in the first purchase now finds a counted game: the ladder is chosen and
    // the count drops from 1 to 0. A grant is thus spent by the start it pays for.
    buy(zelto::ShippedProducts::TenMillion24.productId);
    EXPECT_EQ(StreakGameSession::selectedMode, 3);
    EXPECT_EQ(UserProperty::PaidGames24_10M(), 0);
    // Three completions gave three notices, including the one with no counted game and the one
    // that was no streak pack.
    EXPECT_EQ(home->heard, 3);
}

} // namespace
} // namespace Ziriz2
