/*
 * Puts the ad slots, their layout, the ad policies and the ad popups through resizes, remote
 * values, missing ads and the purchase of no ads. Most tests load the slots or build a small node
 * tree, run simulated time until it settles, and read back rectangles, flags or log lines. Player
 * properties, platform settings and remote values steer the outcome, so it matters when they are
 * set: before the nodes are made for a starting state, afterwards to see a live screen follow.
 */
#include <thread>

#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/ads/immersive/CheckLogo.h"
#include "app/shell/ads/immersive/ImmersiveAdsController.h"
#include "app/shell/ads/layout/AdsRowLayout.h"
#include "app/shell/ads/layout/ObjectImmersiveGridController.h"
#include "app/shell/ads/layout/ObjectImmersiveLayoutController.h"
#include "app/shell/ads/policy/AdsECPM.h"
#include "app/shell/ads/policy/TradPlusAbTest.h"
#include "app/shell/ads/widgets/UIAdsPopup.h"
#include "app/shell/ads/widgets/UICustomRewardAdsButton.h"
#include "app/shell/ads/widgets/UIPopupNativeAds.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/ads/Ads.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "tests/app/shell/RemoteValues.h"

namespace {

using enum ImmersiveAdsPlacementName;

// The screen gets its size before the slots are made, so their first layout already uses it. The
// reference is good only while that scene stands.
AdsManager& DealSlots(int width = 1080, int height = 2048) {
    Screen::FitToWindow(width, height);
    Instantiate("app/shell/ads/deal-slots");
    RunFrames(2);
    return *AdsManager::Ins();
}

void ShowRow(AdsManager& ads, ImmersiveAdsPlacementName row) {
    ads.ShowSlots(row);
    RunSeconds(0.5f);
}

// Leaves y out, since the row's height on the screen depends on the banner and is checked on its
// own.
void ExpectRect(const Rect& rect, float x, float width, float height) {
    EXPECT_NEAR(rect.min.x, x, 0.01f);
    EXPECT_NEAR(rect.Width(), width, 0.01f);
    EXPECT_NEAR(rect.Height(), height, 0.01f);
}

TEST(AdRow, FillsTheWidthUntilItIsTooHighAndThenNarrows) {
    const AdRow tall = AdRowShape().Fit({1080, 1920}, 1, 0);
    // On a canvas 1080 wide the row keeps 40 free on each side. The native ad's 775.2, a gap of 16
    // and the square's 208.8 fill the 1000 between.
    ExpectRect(tall.whole, 40, 1000, 208.8f);
    ExpectRect(tall.Native(true), 40, 775.2f, 208.8f);
    // Without a square beside it the native ad keeps its size and moves to the middle: 40 + (1000
    // - 775.2) / 2 = 152.4.
    ExpectRect(tall.Native(false), 152.4f, 775.2f, 208.8f);
    ExpectRect(tall.Square(), 831.2f, 208.8f, 208.8f);
    // On a low canvas the height is held at 75, and the width shrinks with it. The row stays
    // centred: (1080 - 331) / 2 = 374.5.
    ExpectRect(AdRowShape().Fit({1080, 600}, 1, 0).whole, 374.5f, 331, 75);
}

TEST(AdRow, RefitsOnResizeButMovesANativeAdOnlyOnceItIsHidden) {
    AdsManager& ads = DealSlots();
    ShowRow(ads, PickACase);
    const Node& native = *ads.NativeSlot(PickACase);
    // A copy, so it still holds the old place after the resize.
    const Placement before = native.GetPlacement();

    Screen::FitToWindow(540, 1260);
    RunFrames(2);
    // The window is half as wide, so the square's screen rectangle halves too: 831.2 becomes 415.6
    // and 208.8 becomes 104.4.
    ExpectRect(Canvas::ScreenRect(ImmersiveAdsPresenter::Current()->GetNode()), 415.6f, 104.4f, 104.4f);
    EXPECT_EQ(native.GetPlacement(), before);
    // Showing another row hides the first native ad, and only then does its slot take the place
    // that the new size asks for.
    ShowRow(ads, BankOffer);
    EXPECT_NEAR(Canvas::ScreenRect(native).min.y, AdsRowLayout::Ins()->RowScreen().min.y, 0.01f);
}

TEST(AdRow, KeepsItsShapeAndSinksByTheBannerWhenThePlayerBuysNoAds) {
    DealSlots();
    const Rect& row = AdsRowLayout::Ins()->RowScreen();
    // The rectangle is held by reference, so the checks below read the updated one. It sinks from
    // 136 to 8, the 128 that the banner took up.
    EXPECT_NEAR(row.min.y, 136, 0.01f);
    UserProperty::Vip.Set(1);
    RunFrames(2);
    EXPECT_NEAR(row.min.y, 8, 0.01f);
    ExpectRect(row, 40, 1000, 208.8f);
}

TEST(AdRow, VariantABringsBackTheAuthoredSlotsButForTheMoneyBar) {
    AdsManager& ads = DealSlots();
    EXPECT_EQ(AdsRowLayout::ArmLabel(), "");
    // The spaces and the small letter are deliberate: the value is trimmed and raised to a capital
    // before it counts as a variant.
    FetchRemoteValues({{"ads_layout_ab", " a "}});
    EXPECT_EQ(AdsRowLayout::ArmLabel(), "A");
    EXPECT_FALSE(AdsRowLayout::BigScreen(CpcLoading));
    // The authored slot is 1040 wide, while the money bar keeps the 775.2 of the fitted row even
    // in this variant.
    EXPECT_EQ(ads.NativeSlot(BankOffer)->Size().x, 1040);
    EXPECT_NEAR(ads.NativeSlot(ShowMoneyBar)->Size().x, 775.2f, 0.01f);
}

TEST(AdRow, AnEmptySquareShowsOurLogoBesideANativeAdAndOtherwiseNothing) {
    // Set before the slots are made, so that no request is ever filled.
    platform::Settings::Override("ads", Yaml("{all: {fill: false}}"));
    AdsManager& ads = DealSlots();
    const LogCapture log;
    ShowRow(ads, PickACase);
    EXPECT_TRUE(log.Has("Normal -> Hidden"));
    // Turning on the background stands in for a native ad that has arrived. The logo appears only
    // then, at 0.86 of the square's 208.8.
    ads.NativeSlot(PickACase)->FindChild("Background")->SetActive(true);
    RunFrames(2);
    EXPECT_NEAR(World::FindNode("RowLogo")->Size().x, 0.86f * 208.8f, 0.01f);
}

TEST(ImmersiveAds, ThePresenterCoversTheNewestSquareUntilThePlayerBuysNoAds) {
    const Ref<Node> root = Build(R"(
use: kit/canvas
children:
  - {use: app/shell/ads/immersive-ads}
  - {name: Large, use: app/shell/ads/square}
  - {name: Small, use: app/shell/ads/square, size: [164, 164]})");
    ImmersiveAdsPresenter& presenter = *ImmersiveAdsPresenter::Current();
    // Small is the newest square, so the presenter covers it and scales the ad to one half. Once
    // Small is hidden it goes back to Large at full scale.
    EXPECT_FLOAT_EQ(presenter.nativeAdHolder->adResizeScale, 0.5f);
    root->FindChild("Small")->SetActive(false);
    EXPECT_FLOAT_EQ(presenter.nativeAdHolder->adResizeScale, 1);

    // Long enough for an ad to be fetched and put on display, so the purchase below has something
    // to take away.
    RunSeconds(16);
    EXPECT_EQ(presenter.nativeAdHolder->adDisplay->ChildCount(), 1);
    // The row test uses 1 and this one 2: both count as having bought no ads. The square goes as
    // well as the presenter.
    UserProperty::Vip.Set(2);
    RunFrames(2);
    EXPECT_FALSE(presenter.GetNode().IsActive());
    EXPECT_FALSE(root->FindChild("Large")->IsActive());
}

TEST(ImmersiveAds, NoFillsBackOffAndRequestsFromAnyThreadAreCapped) {
    platform::Settings::Override("ads", Yaml("{all: {fill: false}}"));
    // Opened before the nodes are built, so that the first requests are in the log too.
    const LogCapture log;
    Build("{use: kit/canvas, children: [{use: app/shell/ads/immersive-ads}, {use: app/shell/ads/square}]}");
    platform::NativeAdHolder& holder = *ImmersiveAdsPresenter::Current()->nativeAdHolder;
    RunSeconds(44);
    EXPECT_FALSE(holder.IsActiveAndEnabled());
    EXPECT_TRUE(log.Has("no fill #2, next fetch in >= 30 s"));
    // After 44 seconds the second failure has asked for a pause of 30, so a third try this early
    // would mean that the pause was ignored.
    EXPECT_FALSE(log.Has("no fill #3"));
    RunSeconds(185);
    // By 229 seconds in all, the pause has grown from 30 to 120.
    EXPECT_TRUE(log.Has("no fill #5, next fetch in >= 120 s"));

    // The requests come from another thread, which is joined before the next frame. That frame
    // lets them be counted, so the fetch that follows meets the cap.
    std::thread([&] {
        for (int i = 0; i < 5; ++i) holder.onAdRequest();
    }).join();
    RunFrames();
    World::Find<ImmersiveAdsController>()->FetchAds();
    EXPECT_TRUE(log.Has("cap: 6 requests in 60 s"));
}

TEST(CaseGrid, CentresAPartialRowAndMakesRoomForTheBonusSlot) {
    const Ref<Node> grid = Build(R"(
ObjectImmersiveGridController: {inGameAdsPlacementNames: CaseSelection, rows: 2, columns: 3, rowSpace: 10, columnSpace: 100,
                                caseObjects: ["@Case1", "@Case2", "@Case3", "@Case4"]}
children: [{name: "Case${number}", repeat: 5}])");
    // Three columns 100 apart put the first case at -100. The fourth is alone in the second row,
    // so it stands at 0, and 10 lower.
    EXPECT_EQ(grid->Child(0).LocalPosition(), Vec3(-100, 15, 0));
    EXPECT_EQ(grid->Child(3).LocalPosition(), Vec3(0, 5, 0));
    // The fifth child is not one of the listed cases. Passed in as the bonus slot it shares the
    // second row, and the two stand at -50 and 50.
    grid->Get<ObjectImmersiveGridController>()->ArrangeBoardSlots(&grid->Child(4));
    EXPECT_EQ(grid->Child(3).LocalPosition(), Vec3(-50, 5, 0));
    EXPECT_EQ(grid->Child(4).LocalPosition(), Vec3(50, 5, 0));
    EXPECT_EQ(grid->Get<ObjectImmersiveGridController>()->TryGetLowestY(), 5);
}

TEST(ImmersiveAds, ScreenPartsMakeRoomOnlyWhereTheirSquareShows) {
    DealSlots();
    const auto build = [](const char* placement) {
        return Build(fmt::format(R"(
ObjectImmersivePositionController: {{inGameAdsPlacementNames: {}, localPosWithImmersiveAds: [0, 100, 0],
                                    localPosWithoutImmersiveAds: [0, -100, 0]}}
ObjectImmersiveGridLayoutController: {{inGameAdsPlacementNames: {}, gridLayoutGroup: "@"}}
GridLayout: {{}})",
                                 placement, placement));
    };
    // With no remote value set, the first placement has its square and the second has none, which
    // gives one example of each state.
    const Ref<Node> shown = build("PickACase");
    const Ref<Node> reduced = build("FollowCase");
    EXPECT_EQ(shown->AnchoredPosition().y, 100);
    EXPECT_FALSE(shown->Get<GridLayout>()->IsEnabled());
    EXPECT_EQ(reduced->AnchoredPosition().y, -100);
    EXPECT_TRUE(reduced->Get<GridLayout>()->IsEnabled());

    // Takes the square away from the first placement as well, while its parts are already on the
    // screen.
    FetchRemoteValues({{"reduce_immersive_ads", "2"}});
    // The position follows each time it is shown; the grid is set up when it is made, or when asked.
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_EQ(shown->AnchoredPosition().y, -100);
    EXPECT_FALSE(shown->Get<GridLayout>()->IsEnabled());
    shown->Get<ObjectImmersiveGridLayoutController>()->SetupUI();
    EXPECT_TRUE(shown->Get<GridLayout>()->IsEnabled());
}

TEST(AdPolicy, TheFirstFourBannersEarnNothingAndABandBeginsAtItsLimit) {
    const Ref<BannerAdsECPM> banners = Node::Create("Trackers")->Add<BannerAdsECPM>();
    banners->OnImpressionDataReady("interstitial", 9);
    // The banner tracker ignores the interstitial above, so the count is 5. The value is revenue
    // for a thousand impressions: 0.002 * 1000 = 2.
    for (int i = 0; i < 5; ++i) banners->OnImpressionDataReady("BANNER", 0.002f);
    EXPECT_EQ(UserProperty::BannerImpressionCount(), 5);
    EXPECT_FLOAT_EQ(banners->CalculateECPMValue(), 2);

    UserProperty::InterstitialImpressionCount.Set(50);
    UserProperty::InterstitialImpressionRev.Set(3);
    const Ref<InterstitialAdsECPM> inters = banners->GetNode().Add<InterstitialAdsECPM>();
    // 3 over 50 impressions is 60 for a thousand, which falls in group 1.
    EXPECT_EQ(inters->DeterminateECPMGroup(), 1);
    inters->AddValueImpressionCount(25);
    inters->AddValueImpressionRevenue(4.5f);
    EXPECT_EQ(UserProperty::InterstitialImpressionCount(), 75);
    // 25 more impressions and 4.5 more revenue give 7.5 over 75, exactly 100 for a thousand. A
    // value that meets the limit already belongs to the next group.
    EXPECT_FLOAT_EQ(inters->CalculateECPMValue(), 100);
    EXPECT_EQ(inters->DeterminateECPMGroup(), 2);
}

TEST(AdPolicy, TheSecondNetworkWaitsForTheRemoteValuesAndHearsOnce) {
    std::vector<bool> answers;
    TradPlusAbTest::Decide([&](bool start) { answers.push_back(start); });
    EXPECT_TRUE(answers.empty());
    FetchRemoteValues({{"tradplus_enabled", true}});
    // A second notice of the same fetch must not call the listener again, so one answer is
    // expected in all.
    zelto::FirebaseManager::NotifyRemoteConfigFetchedCompleted(true);
    EXPECT_EQ(answers, std::vector{true});
}

TEST(AdPolicy, PlacementNamesLeaveOutEmptyParts) {
    EXPECT_EQ(GameModeAdsController::GetBannerAdsPlacementName(GameModeEnum::Deal), "deal_banner");
    // Empty parts take their separators with them, so the result is not "_win_level_".
    EXPECT_EQ(GameModeAdsController::JoinSubStrings("_", {"", "win_level", ""}), "win_level");
}

TEST(ImmersiveAds, TheBigPictureShowsOnlyWhenTheAdvertiserSentNoLogo) {
    const Ref<Node> root = Build(R"(
platform.NativeAdHolder: {creative: platform/ads/immersive, adBadgeFrame: "@Badge", adDisplay: "@Display",
                          fixedAspectRatioFormats: ["@Display"], logo: "@Logo"}
children:
  - {name: Display}
  - {name: Badge}
  - {name: Logo, Image: {sprite: kit/star}}
  - {name: Big, CanvasGroup: {}, CheckLogo: {bigImgCanvasGrp: "@"}}
)");
    const Ref<CanvasGroup> big = root->FindChild("Big")->Get<CanvasGroup>();
    const Ref<Image> logo = root->FindChild("Logo")->Get<Image>();
    platform::NativeAdHolder& holder = *root->Get<platform::NativeAdHolder>();
    // The star authored above is already cleared before an ad loads, so it cannot pass for an
    // advertiser's logo.
    EXPECT_FALSE(logo->GetSprite());
    for (const bool sentLogo : {true, false}) {
        // The logo is set after the loaded event, so it is judged a little later than the event,
        // within the 0.6 seconds that follow.
        holder.onAdLoaded();
        if (sentLogo) logo->SetSprite(Sprite::Find("kit/star"));
        RunSeconds(0.6f);
        EXPECT_EQ(big->GetColor().a, sentLogo ? 0 : 1) << sentLogo;
        // Cleared so that the second pass does begin without a logo.
        logo->SetSprite({});
    }
}

// Neither ad popup has a Show of its own: the popups that derive from them have.
struct PopupOpener : zelto::BasePopup {
    template <class T = UIPopupNativeAds>
    static Ref<T> Open(std::string_view name, zelto::PopupShowMethod method = zelto::PopupShowMethod::QUEUE) {
        return Show<T>(name, method);
    }
};

TEST(AdPopups, ThePlaceForAnAdOpensAfterTheShowUnlessThePlayerBoughtNoAds) {
    AddContent("test/AdsPopup.popup.yaml", R"(
Popup: {}
UIAdsPopup: {adsNode: "@Ad", containerRect: "@Frame", noAdsSize: [800, 600], adsSize: [800, 900], delayTime: 0.5}
children: [{name: Frame}, {name: Ad}]
)");
    for (const int vip : {0, 1}) {
        UserProperty::Vip.Set(vip);
        const Ref<UIAdsPopup> popup = PopupOpener::Open<UIAdsPopup>("AdsPopup");
        // Still inside the delay of 0.5 seconds, so the place for the ad is closed for both kinds
        // of player. The two seconds below go well past it: the frame grows to 900, or stays at
        // 600 for a player with no ads.
        RunSeconds(0.2f);
        EXPECT_FALSE(popup->GetNode().FindChild("Ad")->IsActiveSelf());
        RunSeconds(2);
        EXPECT_EQ(popup->GetNode().FindChild("Frame")->SizeDelta().y, vip ? 600 : 900);
        EXPECT_EQ(popup->GetNode().FindChild("Ad")->IsActiveSelf(), vip == 0);
        popup->Hide();
        RunSeconds(2);
    }
}

TEST(AdPopups, ANativeAdPopupHidesItsAdsWhileAnotherPopupCoversIt) {
    AddContent("test/NativePopup.popup.yaml", R"(
Popup: {}
UIPopupNativeAds: {uiNativeAds: "@Native", uiImmersiveAds: "@Square", showNativeAdsDelay: 0.2}
children: [{name: Native}, {name: Square, size: [314, 314], UIPopupImmersiveAds: {contentAds: "@"}}]
)");
    AddContent("test/Cover.popup.yaml", "{Popup: {}, UIAdsPopup: {adsNode: '@'}}");
    const Ref<UIPopupNativeAds> popup = PopupOpener::Open("NativePopup");
    const Ref<Node> native = popup->GetNode().FindChild("Native");
    const Ref<Node> square = popup->GetNode().FindChild("Square");
    // Hidden at first, and switched on only after the popup's own delay of 0.2 seconds.
    EXPECT_FALSE(native->IsActiveSelf());
    RunSeconds(2);
    EXPECT_TRUE(native->IsActiveSelf() && square->IsActiveSelf());

    // Opened without the queue, so that it lies over a popup that is still open.
    const Ref<UIAdsPopup> cover = PopupOpener::Open<UIAdsPopup>("Cover", zelto::PopupShowMethod::NO_QUEUE);
    RunSeconds(1);
    EXPECT_FALSE(native->IsActiveSelf() || square->IsActiveSelf());
    cover->Hide();
    RunSeconds(1);
    EXPECT_TRUE(native->IsActiveSelf() && square->IsActiveSelf());
    popup->Hide();
    RunFrames();
    // The node may be destroyed along with its popup, so the reference is tested before it is
    // used.
    EXPECT_FALSE(native && native->IsActiveSelf());
}

// The three ad-room widgets that no screen of this game places: a counter of watched ads kept in the save record, a
// screen that yields the banner's height while it shows, and a box that takes the size of whether a node is there.
TEST(AdRoom, WatchedAdsCountInTheRecordAndTheRoomFollowsTheBannerAndTheNode) {
    const Ref<Node> screen = Build(R"(
children:
  - {name: Watch, Label: {}, Button: {}, zelto.ads.UIRewardAdsButton: {}, UICustomRewardAdsButton: {rewardAdsButton: "@", progressText: "@",
     saveKey: chest, requiredAds: 3}}
  - {name: View, anchor: fill, inset: 0}
  - {name: Room, size: [1080, 10], ModSizeScreenForAds: {viewRect: "@View", adsRect: "@Room", bannerHeight: 120}}
  - {name: Square, active: false}
  - {name: Box, RectSizeByNodeActive: {target: "@", watchedObject: "@Square", activeSizeDelta: [900, 700], inactiveSizeDelta: [900, 1100]}}
)");
    RunFrames(2);
    const auto watch = screen->FindChild("Watch");
    int unlocks = 0;
    watch->Get<UICustomRewardAdsButton>()->onUnlocked.Add(App, [&] { ++unlocks; });
    // Starts with the label as it reads before any ad, so the list holds four texts for three ads.
    std::vector<std::string> shown{watch->Get<Label>()->Text()};
    for (int ad = 0; ad < 3; ++ad) {
        // The third ad unlocks and starts the count again, so the label goes from "2/3" to "0/3"
        // and never shows "3/3". The saved progress returns to 0 with it.
        watch->Get<UICustomRewardAdsButton>()->OnRewarded();
        shown.push_back(watch->Get<Label>()->Text());
        if (ad == 0) EXPECT_EQ(UserSaveData::Ins()->GetCustomRewardAdsProgress("chest"), 1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0/3", "1/3", "2/3", "0/3"}));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(UserSaveData::Ins()->GetCustomRewardAdsProgress("chest"), 0);

    zelto::ads::Ads::onBannerVisibilityChanged(true);
    // The view gives up 120 at its bottom edge, and the room, authored 10 high, takes the same 120
    // for the banner.
    EXPECT_EQ(screen->FindChild("View")->OffsetMin().y, 120);
    EXPECT_TRUE(screen->FindChild("Room")->IsActiveSelf());
    EXPECT_EQ(screen->FindChild("Room")->SizeDelta().y, 120);
    zelto::ads::Ads::onBannerVisibilityChanged(false);
    EXPECT_EQ(screen->FindChild("View")->OffsetMin().y, 0);
    EXPECT_FALSE(screen->FindChild("Room")->IsActiveSelf());

    const Ref<Node> box = screen->FindChild("Box");
    EXPECT_EQ(box->SizeDelta().y, 1100);
    screen->FindChild("Square")->SetActive(true);
    // The box notices the change of the node it watches only when a frame runs.
    RunFrames(1);
    EXPECT_EQ(box->SizeDelta().y, 700);
    // Overwrites the size by hand while the watched node stays as it is, so only the enabling can
    // bring 700 back.
    box->SetSizeDelta({900, 500});
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_EQ(box->SizeDelta().y, 700) << "enabling applies the size even when the node has not changed";
}

} // namespace
