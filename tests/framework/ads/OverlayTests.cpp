/*
 * Checks the ads drawn over the game, banners and native ads, by comparing their nodes and screen
 * rectangles with the game's own nodes. Time or frames usually pass between a call and its check,
 * because loading and layout take effect later, whereas hiding has to show at once.
 */
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "framework/ads/native/NativeAdsData.h"
#include "platform/ads/AdPlugins.h"
#include "tests/framework/ads/AdsWorld.h"

namespace zelto::ads {
namespace {

using Overlays = AdsWorld;

TEST_F(Overlays, ABannerHiddenBeforeItLoadsStaysHiddenAndItsBackgroundFollowsIt) {
    const Ref<Node> canvas = Build("{Canvas: {}, children: [{name: Back, zelto.ads.UIAdsBannerBackground: {}}]}");
    const Ref<Node> background = canvas->FindChild("Back");
    Start("{}", 0);
    Ads::ShowBanner();
    // Hiding comes before the load has finished; the second that follows gives a late load its
    // chance to bring the banner back.
    Ads::HideBanner();
    RunSeconds(1);
    EXPECT_FALSE(World::FindNode("BannerAd") || background->IsActive());

    Ads::ShowBanner();
    RunFrames(3);
    EXPECT_NEAR(Canvas::ScreenRect(*World::FindNode("BannerAd/Frame")).Height(), Ads::BannerSize(), 0.1f);
    EXPECT_NEAR(Canvas::ScreenRect(*background).Height(), Ads::BannerSize(), 0.1f);
    Ads::HideBanner();
    EXPECT_FALSE(World::FindNode("BannerAd") || background->IsActive());
}

TEST_F(Overlays, APreferredBannerReplacesTheOneOnScreen) {
    Script("{first: {delay: 2}}");
    Start(R"(
networks: [{id: APPLOVIN, enabled: true}, {id: TRADPLUS, enabled: true}]
android: {formats: [{type: BANNER, displays: [{networkId: TRADPLUS, order: 2, placement: second},
                                              {networkId: APPLOVIN, placement: first}]}]})",
          0);
    Ads::ShowBanner();
    RunSeconds(1);
    // A banner is 50 density-independent pixels high, so 320 dpi would give 50 * 320 / 160 = 100
    // pixels. The second network's banner is up at this point, since the first needs 2 seconds to
    // load.
    EXPECT_EQ(Ads::BannerSize(), 50 * Screen::Dpi() / 160);
    RunSeconds(2);
    const std::vector<Value> impressions = Reported("ad_impression");
    ASSERT_EQ(impressions.size(), 2);
    EXPECT_EQ(impressions[1]["ad_unit_name"], "first");
    EXPECT_EQ(std::ranges::count_if(World::Roots(),
                                    [](Node* root) { return root->Name() == "BannerAd" && root->IsActive(); }),
              1);
}

TEST_F(Overlays, ANativeSlotWaitsForItsAdWhichCoversItsContent) {
    Start("{}", 1);
    const Ref<Node> canvas = Build(R"(
Canvas: {}
children:
  - name: Slot
    zelto.ads.UINativeAds: {background: "@Back", content: "@Content"}
    children: [{name: Back}, {name: Content, at: [100, -300], size: [800, 600]}])");
    RunSeconds(1);
    // The first request finds no ad and the background stays hidden; the five seconds below leave
    // room for another try.
    EXPECT_EQ(Reported("native_no_fill").size(), 1);
    EXPECT_FALSE(canvas->FindDescendant("Back")->IsActive());

    RunSeconds(5);
    EXPECT_TRUE(canvas->FindDescendant("Back")->IsActive());
    const Rect ad = Canvas::ScreenRect(*World::FindNode("NativeAd/Frame"));
    const Rect content = Canvas::ScreenRect(*canvas->FindDescendant("Content"));
    // Adds up how far two opposite corners are apart, so position and size must agree to within 3
    // pixels in total.
    EXPECT_LT(glm::distance(ad.min, content.min) + glm::distance(ad.max, content.max), 3);
    EXPECT_EQ(Reported("ad_impression").at(0)["ad_format"], "native");

    canvas->SetActive(false);
    EXPECT_FALSE(World::FindNode("NativeAd"));
}

TEST_F(Overlays, OnlySoundNativeRevenueReachesTheGame) {
    Start();
    std::vector<double> paid;
    Ads::onAdRevenuePaid.Add(App, [&](const AdRevenue& revenue) { paid.push_back(revenue.value); });
    // Only 0.0021 is passed on. The text abc and the message without a value can't be parsed,
    // while 12.5 is a proper number that is still held back and reported as an error event.
    for (const char* text : {"unit|net|0.0021", "unit|net|abc", "unit|net|12.5", "unit"}) {
        World::SendMessage(platform::AdPlugins::AppLovinReceiver, "OnNativeAdPaid", text);
    }
    // Only one of these is reported as a failed load: the second has no part after an underscore.
    for (const char* text : {"1_home", "1"}) {
        World::SendMessage(platform::AdPlugins::AppLovinReceiver, "OnNativeLoadedAdFailed", text);
    }
    RunFrames(2);
    EXPECT_EQ(paid, std::vector{0.0021});
    EXPECT_EQ(log.Count("Cannot parse MAX revenue"), 2);
    EXPECT_EQ(Reported("ad_revenue_error").size(), 1);
    EXPECT_EQ(Reported("native_load_failed").size(), 1);
}

} // namespace
} // namespace zelto::ads
