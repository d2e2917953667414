// Each matching mode's boot: its two lasting nodes, made once a run with the mode's checkers in their order, and the
// checkers of the player's standing, which switch the ads and keep each mode's banner to its own mode.
#include "app/shell/ads/GameModeAdsController.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/World.h"
#include "framework/ads/Ads.h"
#include "framework/ads/controllers/AdsController.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/boot/BootLoader.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shop/ShopRules.h"
#include "platform/cloud/PhonePlugins.h"
#include "tests/support/Harness.h"
#include "tests/support/StandInAds.h"

namespace tilematch::shell {
namespace {

using zelto::ads::Ads;
using zelto::ads::AdsType;
using Names = std::vector<std::string>;

// The classes on each lasting node of that name, one list per node, in the order that the nodes were made.
std::vector<Names> Checkers(std::string_view name) {
    std::vector<Names> nodes;
    for (const Node* root : World::Roots()) {
        if (root->Name() != name) continue;
        Names& classes = nodes.emplace_back();
        for (const std::unique_ptr<Component>& owned : root->Components()) {
            const Component& component = *owned;
            classes.push_back(ClassName(typeid(component)));
        }
    }
    return nodes;
}

void Boot() {
    platform::PhonePlugins::ProvideStandIns();
    AddContent("test/First.scene.yaml", "children: []");
    Build(R"({zelto.BootLoader: {firstScene: First}, children: [
        {name: Triple, Match3.BootCompleteStep: {}}, {name: Pair, Ziriz2.LoadGameController: {}}]})");
    RunFrames(10);
}

TEST(TileMatchBoot, EachModeMakesItsCheckersOnceARunAndTheLuckyBoxResetsOnce) {
    Match3::Match3SaveData& triple = *Match3::Match3SaveData::Ins();
    Ziriz2::MatchSaveData& pair = *Ziriz2::MatchSaveData::Ins();
    triple.luckyBoxRewardedLs = {2};
    pair.luckyBoxRewardedLs = {1, 4};
    triple.todayShop = pair.todayShop = "yesterday";
    triple.Save();
    pair.Save();
    Boot();

    EXPECT_EQ(Checkers("GameController"),
              (std::vector<Names>{{"Match3.Feature.FLeaderboard.GetCountryLeaderboardId", "Match3.SetWeeklyShop"},
                                  {"Ziriz2.Feature.FLeaderboard.GetCountryLeaderboardId",
                                   "Ziriz2.Feature.FLeaderboard.CheckLeaderboardTime", "Ziriz2.SetWeeklyShop"}}));
    EXPECT_EQ(Checkers("GameChecking"),
              (std::vector<Names>{
                  {"Match3.Feature.FLuckyBox.CheckLuckyBox", "Match3.SetInfinityLive", "Match3.CheckRating",
                   "Match3.CheckVip", "Match3.CheckAds", "Match3.CheckUserData", "Match3.CheckApplication",
                   "Match3.Feature.FLeaderboard.CheckLeaderboardTime"},
                  {"Ziriz2.Feature.FLuckyBox.CheckLuckyBox", "Ziriz2.SetInfinityLive", "Ziriz2.CheckRating",
                   "Ziriz2.CheckVip", "Ziriz2.CheckAds", "Ziriz2.CheckUserData", "Ziriz2.CheckApplication"}}));
    // Each mode's day of picks began anew, in its own record.
    EXPECT_TRUE(triple.luckyBoxRewardedLs.empty());
    EXPECT_TRUE(pair.luckyBoxRewardedLs.empty());
    EXPECT_GT(triple.luckyBoxTime.DiffSeconds(), 0);
    EXPECT_GT(pair.luckyBoxTime.DiffSeconds(), 0);
    // Each mode's day's shop is picked at the boot and kept in its record.
    const std::string today(shop::TodayShopName(Calendar::UtcNow(), false));
    EXPECT_EQ(triple.todayShop, today);
    EXPECT_EQ(pair.todayShop, today);
    EXPECT_EQ(zelto::LocalData::Stored<Ziriz2::MatchSaveData>()["todayShop"].AsText(), today);

    // A second boot passes over both steps: no more nodes, and no second reset even of a day that has passed.
    triple.luckyBoxRewardedLs = {3};
    triple.luckyBoxTime = zelto::SynchronizableTime(triple.luckyBoxTime.Id());
    zelto::BootLoader::Ins()->SetEnabled(false);
    zelto::BootLoader::Ins()->SetEnabled(true);
    RunFrames(10);
    EXPECT_EQ(Checkers("GameChecking").size(), 2u);
    EXPECT_EQ(Checkers("GameController").size(), 2u);
    EXPECT_EQ(triple.luckyBoxRewardedLs, std::vector<int>{3});
    EXPECT_EQ(pair.todayShop, today);
}

// A player new to both modes gets no record at the boot: making one would draw its tile pools from the rules' stream,
// which the games' seeded boards share.
TEST(TileMatchBoot, ABootMakesNoRecordOfAModeNotYetPlayed) {
    Boot();
    ASSERT_EQ(Checkers("GameChecking").size(), 2u);
    EXPECT_TRUE(zelto::LocalData::Stored<Match3::Match3SaveData>().IsNull());
    EXPECT_TRUE(zelto::LocalData::Stored<Ziriz2::MatchSaveData>().IsNull());
}

std::string BannerPlacement() {
    return Ads::GetAdsController(AdsType::BANNER)->adsPlacementName;
}

// Both modes' checkers run in every mode: out of the pair mode its checker leaves the banner to the app's, so the deal
// game's banner never takes the pair's placement; in it, the banner is the pair's.
TEST(TileMatchBoot, TheAdChecksFollowTheStandingAndThePairsBannerStaysInItsMode) {
    StartStandInAds({"BANNER", "INTERSTITIAL", "REWARDED"});
    UserProperty::Vip.Set(0);
    const Ref<Node> modes = Build("GameModeController: {}");
    Build("{Match3.CheckAds: {}, Ziriz2.CheckAds: {}}");
    RunFrames(2);
    EXPECT_TRUE(Ads::IsDisplayable());
    EXPECT_EQ(BannerPlacement(), "");
    // Standing 2 sees ads too.
    modes->Get<GameModeController>()->SwitchGameMode(GameModeEnum::Match);
    UserProperty::Vip.Set(2);
    EXPECT_EQ(BannerPlacement(), GameModeAdsController::GetBannerAdsPlacementName(GameModeEnum::Match));

    UserProperty::Vip.Set(1);
    EXPECT_FALSE(Ads::IsDisplayable(AdsType::BANNER));
    EXPECT_FALSE(Ads::IsDisplayable(AdsType::INTERSTITIAL));
    EXPECT_TRUE(Ads::IsDisplayable(AdsType::REWARDED));
    // Back to ads, only the global switch comes on: the formats stay off until the next run.
    UserProperty::Vip.Set(0);
    EXPECT_TRUE(Ads::IsDisplayable());
    EXPECT_FALSE(Ads::IsDisplayable(AdsType::INTERSTITIAL));
}

} // namespace
} // namespace tilematch::shell
