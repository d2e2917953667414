// Each matching mode's level play popup: the level it names, whether its skip offer stays, what play does with and
// without a life (the offer count from level 10 on), and when each mode's start listener hears play and back.
#include <string>
#include <vector>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/tilematch/popups/LevelPlayPopup.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/ShopPopups.h"
#include "tests/support/Harness.h"
#include "tests/support/StandInAds.h"

namespace tilematch::popups {
namespace {

std::string TextOf(std::string_view node) {
    const Ref<Node> found = World::FindNode(node);
    return found ? found->Get<Label>()->Text() : std::string("<none>");
}

// Shows either mode's popup with the second flag false, which only the restart test sets to true,
// and runs 0.6 seconds of frames so the caller acts on a popup that has had time to open.
template <class Popup>
Ref<Popup> Open(bool inHome) {
    const Ref<Popup> popup = Popup::Show(inHome, false);
    RunSeconds(0.6f);
    return popup;
}

TEST(TileMatchLevelPlay, ThePairsPopupNamesItsLevelKeepsItsSkipOfferAndEntersFromLevelTenCountingTheOffer) {
    // The two levels sit on either side of the threshold: after play the count must be offers + 0
    // at level 9 and offers + 1 at level 10.
    for (const int level : {9, 10}) {
        SCOPED_TRACE(level);
        UserProperty::MatchLevel.Set(level);
        // The triple's level differs from both tested levels, so a label reading the wrong
        // property would say "Level 3" and fail.
        UserProperty::Match3Level.Set(3);
        // Play needs a life to enter the level; at zero it would only close the popup and the
        // count at level 10 would not move.
        Life::SetValue(5);
        const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
        // Read afresh on each pass, because the check is on the change that play makes and not on
        // an absolute count.
        const int offers = save->SpecialOfferCount;
        const Ref<Ziriz2::LevelPlayPopup> popup = Open<Ziriz2::LevelPlayPopup>(false);
        EXPECT_TRUE(Ziriz2::LevelPlayPopup::IsShow());
        EXPECT_FALSE(Match3::LevelPlayPopup::IsShow());
        EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(level));
        const Ref<Node> skip = World::FindNode("SkipLevel");
        ASSERT_TRUE(skip);
        EXPECT_TRUE(skip->IsActive()) << "the pair keeps its skip offer";
        EXPECT_FALSE(skip->Get<Ziriz2::UIRewardAdsSkipLevel>()->inHome) << "away from home, as shown";

        popup->PlayButtonClick();
        RunSeconds(0.6f);
        EXPECT_FALSE(Ziriz2::LevelPlayPopup::IsShow());
        EXPECT_EQ(save->SpecialOfferCount, offers + (level > 9 ? 1 : 0));
        // Clears whatever play left open before the next pass, since the nodes are looked up by
        // name across the whole world.
        Popups::HideAll();
        RunSeconds(0.6f);
    }
}

TEST(TileMatchLevelPlay, WithoutALifeThePairsPlayOnlyClosesWhileTheTriplesOpensTheLifeShop) {
    Life::SetValue(0);
    const Ref<Ziriz2::LevelPlayPopup> pair = Open<Ziriz2::LevelPlayPopup>(true);
    const Ref<Ziriz2::MatchSaveData> save = Ziriz2::MatchSaveData::Ins();
    const int offers = save->SpecialOfferCount;
    // Level 20 is past the threshold, so an unchanged count shows that no level was entered; at
    // level 9 it would stay the same either way.
    UserProperty::MatchLevel.Set(20);
    pair->PlayButtonClick();
    RunSeconds(0.6f);
    EXPECT_FALSE(Ziriz2::LevelPlayPopup::IsShow());
    EXPECT_FALSE(Ziriz2::ShopLifePopup::Ins());
    EXPECT_FALSE(Match3::ShopLifePopup::Ins());
    EXPECT_EQ(save->SpecialOfferCount, offers) << "no level was entered";

    const Ref<Match3::LevelPlayPopup> triple = Open<Match3::LevelPlayPopup>(true);
    const Ref<Node> skip = World::FindNode("SkipLevel");
    // Either outcome passes: no such node at all, or one that is present but inactive.
    EXPECT_TRUE(!skip || !skip->IsActive()) << "the triple switches its skip offer off";
    triple->PlayButtonClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(Match3::ShopLifePopup::Ins());
    Popups::HideAll();
    RunSeconds(0.6f);
}

// The pair's life shop, opened from its play, goes on to the pair's own level play popup once it has refilled.
TEST(TileMatchLevelPlay, ThePairsLifeShopReopensThePairsPopupAfterItsRefill) {
    Life::SetValue(0);
    Cash::SetValue(1'000'000);
    const Ref<Ziriz2::ShopLifePopup> shop = Ziriz2::ShopLifePopup::Open(true, false, true, false);
    RunSeconds(0.6f);
    shop->BuyButtonClick();
    RunSeconds(0.6f);
    EXPECT_GT(Life::Value(), 0);
    EXPECT_TRUE(Ziriz2::LevelPlayPopup::IsShow());
    EXPECT_FALSE(Match3::LevelPlayPopup::IsShow());
    Popups::HideAll();
    RunSeconds(0.6f);
}

// What each mode's start listener hears from a back tap, at home and away from it.
template <class Popup>
std::vector<bool> HeardOnBack(bool inHome, Callback<bool> Popup::* listener) {
    // One entry per call, so an empty vector means the listener was never called and {false} means
    // exactly one call, with false. The listener holds a reference to this local, so the popup has
    // to be closed before the function returns.
    std::vector<bool> heard;
    const Ref<Popup> popup = Open<Popup>(inHome);
    ((*popup).*listener) = Callback<bool>(popup, [&heard](bool started) { heard.push_back(started); });
    popup->BackButtonClick();
    RunSeconds(0.6f);
    EXPECT_FALSE(Popup::IsShow());
    Popups::HideAll();
    RunSeconds(0.6f);
    return heard;
}

TEST(TileMatchLevelPlay, TheTriplesListenerHearsEveryBackThePairsOnlyOneAwayFromHome) {
    EXPECT_EQ(HeardOnBack<Match3::LevelPlayPopup>(true, &Match3::LevelPlayPopup::onStartLevel), std::vector{false});
    // The element type is spelled out here because empty braces give the compiler nothing to
    // deduce it from.
    EXPECT_EQ(HeardOnBack<Ziriz2::LevelPlayPopup>(true, &Ziriz2::LevelPlayPopup::onPlay), std::vector<bool>{});
    EXPECT_EQ(HeardOnBack<Ziriz2::LevelPlayPopup>(false, &Ziriz2::LevelPlayPopup::onPlay), std::vector{false});
}

// A restart's back offers the triple's interstitial at any level; the pair's waits for its ads level.
TEST(TileMatchLevelPlay, ARestartsBackOffersTheTriplesInterstitialFromTheFirstLevels) {
    StartStandInAds({"INTERSTITIAL"});
    // Both modes stand at the same low level, so a different result comes from the mode and not
    // from the level.
    UserProperty::Match3Level.Set(2);
    UserProperty::MatchLevel.Set(2);
    // Takes a callable because the two Show calls return different popup types, and Open cannot
    // serve here as it passes false for the restart flag.
    const auto adAfterBack = [](auto show) {
        const auto popup = show();
        RunSeconds(0.6f);
        popup->BackButtonClick();
        RunSeconds(1);
        const Ref<Node> close = World::FindNode("CloseAd");
        const bool shown = close && close->IsActive();
        // The ad is closed before the next call; a close button still active from the triple's run
        // would be counted as an ad for the pair.
        if (shown) close->Get<Button>()->Click();
        Popups::HideAll();
        RunSeconds(1);
        return shown;
    };
    EXPECT_TRUE(adAfterBack([] { return Match3::LevelPlayPopup::Show(false, true); }));
    EXPECT_FALSE(adAfterBack([] { return Ziriz2::LevelPlayPopup::Show(false, true); }));
}

} // namespace
} // namespace tilematch::popups
