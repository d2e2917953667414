// The matching modes' screens beside the banner: the room kept for it by the player's standing, the backdrops behind
// it, and a popup's native ad that steps aside while a second popup covers it.
#include "app/shell/player/UserProperty.h"
#include "engine/views/Popup.h"
#include "engine/views/Popups.h"
#include "framework/ads/Ads.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/shell/AdsLayout.h"
#include "games/tilematch/shell/BootCompleteStep.h"
#include "tests/support/Harness.h"

namespace {

using zelto::ads::Ads;

// Vip -> the container's place and size, and whether the home's edge shows; 2 falls on the side of ads.
TEST(TileMatchAdsLayout, AContainerKeepsTheBannersRoomUnlessThePlayerBoughtNoAds) {
    const float h = Match3::Match3GameConfig::Ins()->adsSize;
    ASSERT_GT(h, 0);
    const Ref<Node> root = Build(R"(
children:
  - {name: Home, anchor: fill, inset: 0, Match3.ChangeMainViewForVip: {gray: "@Gray"}}
  - {name: Level, anchor: fill, inset: 0, Ziriz2.ChangeSizeForVip: {}}
  - {name: Gray}
)");
    const Ref<Node> home = root->FindChild("Home");
    const Ref<Node> level = root->FindChild("Level");
    for (const auto& [vip, room, gray] : {std::tuple{0, true, true}, {1, false, false}, {2, true, false}}) {
        UserProperty::Vip.Set(vip);
        for (const Ref<Node>& node : {home, level}) {
            EXPECT_EQ(node->AnchoredPosition(), room ? Vec2(0, h / 2) : Vec2(0)) << vip;
            EXPECT_EQ(node->SizeDelta(), room ? Vec2(0, -h) : Vec2(0)) << vip;
        }
        EXPECT_EQ(root->FindChild("Gray")->IsActiveSelf(), gray) << vip;
    }
    tilematch::shell::ChangeSizeForVip* layout = home->Get<Match3::ChangeMainViewForVip>().Get();
    layout->GetBannerAdsSize(100);
    EXPECT_EQ(layout->containerAnchorePos, Vec2(0, 50));
    EXPECT_EQ(layout->adsSizeDelta, Vec2(0, -100));
}

TEST(TileMatchAdsLayout, TheTripleBackdropFollowsTheBannerAndTakesTheHeightAgainOnceTheServerAnswers) {
    Match3::Match3GameConfig* config = Match3::Match3GameConfig::Ins();
    const Ref<Node> root = Build(R"(
Match3.BannerAdHandler: {bannerBGRectTransform: "@Back"}
children: [{name: Back, anchor: bottom-stretch, Match3.UIAdsBanner: {}}]
)");
    RunFrames();
    const Ref<Node> back = root->FindChild("Back");
    EXPECT_FALSE(back->IsActiveSelf());
    EXPECT_EQ(back->SizeDelta(), Vec2(0, config->adsSize));
    for (const bool visible : {true, false, true}) {
        Ads::onBannerVisibilityChanged(visible);
        EXPECT_EQ(back->IsActiveSelf(), visible);
    }
    const float authored = config->adsSize;
    config->adsSize = authored + 30;
    zelto::FirebaseManager::NotifyRemoteConfigFetchedCompleted(true);
    EXPECT_EQ(back->SizeDelta(), Vec2(0, authored + 30));
    // Heard once: a later fetch leaves it.
    config->adsSize = authored;
    zelto::FirebaseManager::NotifyRemoteConfigFetchedCompleted(true);
    EXPECT_EQ(back->SizeDelta(), Vec2(0, authored + 30));
}

TEST(TileMatchAdsLayout, ThePairBackdropWaitsForTheModesLoadThenFollowsTheStanding) {
    const float h = Ziriz2::MatchGameConfig::Ins()->adsSize;
    UserProperty::Vip.Set(0);
    const auto make = [] {
        return Build("{Ziriz2.BannerAdHandler: {bannerAdRectt: '@Back'}, children: [{name: Back}]}")->FindChild("Back");
    };
    const Ref<Node> early = make();
    EXPECT_FALSE(early->IsActiveSelf());
    UserProperty::Vip.Set(2);
    UserProperty::Vip.Set(0);
    EXPECT_FALSE(early->IsActiveSelf());

    Ziriz2::LoadGameController::hasLoaded = true;
    Ziriz2::LoadGameController::onLoadComplete();
    EXPECT_TRUE(early->IsActiveSelf());
    EXPECT_EQ(early->SizeDelta(), Vec2(0, h));
    UserProperty::Vip.Set(1);
    EXPECT_FALSE(early->IsActiveSelf());
    // The mode's scene is made after its boot: its backdrop starts as if it had heard the load.
    UserProperty::Vip.Set(0);
    const Ref<Node> late = make();
    EXPECT_TRUE(late->IsActiveSelf());
    UserProperty::Vip.Set(2);
    EXPECT_FALSE(early->IsActiveSelf() || late->IsActiveSelf());
    Ziriz2::LoadGameController::hasLoaded = false;
}

TEST(TileMatchAdsLayout, APairSlotStepsAsideForASecondPopupButNotBackWhenTheBrokerHidIt) {
    AddContent("test/Sheet.popup.yaml", "{Popup: {}}");
    // The broker tells its scopes only beside a game.
    Build("{children: [{use: games/tilematch/pair/world}, {Ziriz2.GameBroker: {}}]}");
    const Ref<Node> root = Build("{Ziriz2.HideAdsWhenMutiPopup: {adsNode: '@Slot'}, children: [{name: Slot}]}");
    const Ref<Node> slot = root->FindChild("Slot");
    const auto open = [] {
        const Ref<Popup> popup = Popups::Create<Popup>("Sheet");
        popup->Show(Queueing::AtOnce);
        RunFrames(2);
        return popup;
    };
    const auto close = [](const Ref<Popup>& popup) {
        popup->Hide();
        RunSeconds(1);
    };
    EXPECT_FALSE(slot->IsActiveSelf());
    Ziriz2::GameBroker::Notify("ShowNativeAds");
    EXPECT_TRUE(slot->IsActiveSelf());

    const Ref<Popup> first = open();
    EXPECT_TRUE(slot->IsActiveSelf());
    const Ref<Popup> second = open();
    EXPECT_FALSE(slot->IsActiveSelf());
    close(second);
    EXPECT_TRUE(slot->IsActiveSelf());

    // Hidden by the broker, it stays hidden as a second popup comes and goes.
    Ziriz2::GameBroker::Notify("HideNativeAds");
    close(open());
    EXPECT_FALSE(slot->IsActiveSelf());

    // A player without ads never gets it back.
    UserProperty::Vip.Set(1);
    Ziriz2::GameBroker::Notify("ShowNativeAds");
    EXPECT_FALSE(slot->IsActiveSelf());
    UserProperty::Vip.Set(0);
    close(first);
}

} // namespace
