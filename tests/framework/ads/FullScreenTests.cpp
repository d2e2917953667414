/*
 * Exercises the ads that cover the screen, namely rewarded, interstitial and app open ones, along
 * with the chains that load them by tiers. A test starts AdsWorld, asks the Ads facade for an ad,
 * lets frames run while it is up, closes it and checks the answers, the time scale and the
 * reported events. Two clocks matter: frames move the ads' countdowns and loading, while the gaps
 * between ads are measured on the calendar, which PassSeconds moves by hand. Whatever is scripted
 * before Start shapes the first loads; a later script applies to what follows.
 */
#include "engine/audio/Audio.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/motion/Tween.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/controllers/AppOpenAdsController.h"
#include "framework/ads/widgets/UIInterstitialButton.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "platform/ads/MaxSdk.h"
#include "platform/storage/Preferences.h"
#include "tests/framework/ads/AdsWorld.h"

namespace zelto::ads {
namespace {

using FullScreen = AdsWorld;
using AppOpen = AdsWorld;
using BidFloor = AdsWorld;

void PassSeconds(double seconds) {
    // Moves the calendar without running a frame, so a gap can pass while loads, tweens and
    // countdowns stand still.
    Calendar::SetUtcNow(Calendar::UtcNow().AddSeconds(seconds));
}

TEST_F(FullScreen, RewardedFreezesTheGameAndPaysOnceOnlyWhenWatched) {
    Start();
    // A scale other than 1, so that the check after the ad tells a restored scale from a reset
    // one.
    Time::SetScale(2);
    Ads::ShowRewardAds("hint", Answer(), "hint_slot");
    // The countdown ends between 2.5 and 3.2 seconds, so this wait earns the reward and the
    // shorter one further down does not. It runs on although the time scale is 0.
    RunSeconds(3.2f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::IsPaused());

    // A request made while an ad is up is dropped, and its callback must not be called.
    Ads::ShowRewardAds("other", {App, [](bool) { FAIL(); }}, "");
    // A second pause during the ad must not store the frozen 0 as the scale to return to.
    Ads::PauseGame();
    CloseAd();
    // The completion is reported once more after the close. The answer must not be given twice.
    Ads::UpdateShowAdsComplete(REWARDED, true);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(Reported("rewarded_complete").at(0)["context"], "hint");
    EXPECT_EQ(Reported("ad_impression").at(0)["ad_placement"], "hint_slot");
    EXPECT_EQ(Reported("rewarded_complete").at(0)["ad_placement"], "none");

    Ads::ShowRewardAds(Answer());
    RunSeconds(2.5f);
    CloseAd();
    EXPECT_EQ(answers, (Answers{true, false}));
    // Stands at 2 after one paid and one unpaid show.
    EXPECT_EQ(platform::Preferences::GetInt("qxn_rwd_num"), 2);

    Time::SetScale(1);
    // With no pause to end, this must leave the scale at 1 and not bring back the earlier 2.
    Ads::ResumeGame();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

// A stall counts as a short frame: the back key pressed in one, at "Reward in 2", closes the ad unpaid; stalls alone
// still come to the reward.
TEST_F(FullScreen, ARewardedAdClosedBeforeItsEndPaysNothingHoweverLongItsFrames) {
    Start();
    Ads::ShowRewardAds(Answer());
    RunSeconds(1.5f);
    Input::Post(KeyInput{Key::Escape});
    // One frame of two seconds. Counted in full it would bring the countdown from 1.5 to 3.5
    // seconds and pay the reward.
    Loop::RunFrame(2);
    RunFrames(2);
    EXPECT_FALSE(AdIsUp());
    EXPECT_EQ(answers, Answers{false});

    // Time for the next ad to load.
    RunSeconds(7);
    Ads::ShowRewardAds(Answer());
    for (int frame = 0; frame < 40; ++frame) Loop::RunFrame(1);
    CloseAd();
    RunFrames(2);
    EXPECT_EQ(answers, (Answers{false, true}));
}

TEST_F(FullScreen, AScaleSetWhileAnAdHoldsTheGameIsTheOneItGoesOnAt) {
    Start();
    // A clock stopped before the ad, and let go behind it once the level it held has ended.
    Time::SetScale(0);
    Ads::ShowRewardAds("hint", Answer(), "hint_slot");
    RunSeconds(3.2f);
    // Set during the ad, the scale is kept for later: it still reads 0 here and takes effect when
    // the ad closes.
    Time::SetScale(1);
    EXPECT_EQ(Time::Scale(), 0);
    CloseAd();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FullScreen, TheRewardButtonStaysOffUntilItsRewardHasBeenGranted) {
    Start();
    const Ref<UIRewardAdsButton> widget =
        Build("{Button: {}, zelto.ads.UIRewardAdsButton: {}}")->Get<UIRewardAdsButton>();
    RunFrames(2);
    const Ref<Button> button = widget->button;
    ASSERT_TRUE(button->IsUsable());
    int rewards = 0;
    // The reward counts up for three seconds, and only then is it granted.
    widget->onAdsRewarded.Add(App, [&] {
        ++rewards;
        widget->Hold(true);
        Tween::Delay(App, 3, [&] { widget->Hold(false); });
    });
    button->onClick();
    // Three waits of 1.1 seconds make 3.3, enough to earn the reward, with the button off
    // throughout.
    for (int second = 0; second < 3; ++second) {
        RunSeconds(1.1f);
        EXPECT_FALSE(button->IsUsable()) << second;
    }
    CloseAd();
    RunSeconds(0.6f);
    EXPECT_EQ(rewards, 1);
    // About 1.1 seconds have passed since the close and a new ad is ready, so the hold alone keeps
    // the button off. Without this check the next one could pass for the wrong reason.
    EXPECT_TRUE(Ads::IsAvailable(REWARDED)) << "no new ad loaded during the count";
    EXPECT_FALSE(button->IsUsable());
    // Takes the time since the close to about 4.1 seconds, past the three of the delay, whose end
    // lifts the hold.
    RunSeconds(3);
    EXPECT_TRUE(button->IsUsable());
}

TEST_F(FullScreen, ARewardButtonWhosePressGetsNoAnswerComesBackWithTheNextAd) {
    // The level begins at 5, high enough for the first press; the test lowers it to 1 for the
    // second.
    AddContent("framework/core/UserPropertyAsset.asset.yaml",
               "{class: zelto.UserPropertyAsset, properties: {stats: [{id: 7, name: Level, initValue: 5}]}}");
    Start();
    Ads::HandleRemoteConfig();
    const Ref<Button> button = Build("{Button: {}, zelto.ads.UIRewardAdsButton: {}}")->Get<UIRewardAdsButton>()->button;
    RunFrames(2);

    // The ad fails to display, then loads again.
    Script("{reward: {failShow: true}}");
    button->onClick();
    EXPECT_FALSE(button->IsUsable());
    RunSeconds(1);
    EXPECT_TRUE(button->IsUsable());

    // Behind the level gate the request is refused; the next notice of the format brings the button back.
    Script("{}");
    UserData::SetStat("Level", 1);
    button->onClick();
    EXPECT_FALSE(button->IsUsable());
    // Called by hand, as no ad was shown and so no closing or loading would bring the notice.
    Ads::Notify(REWARDED);
    EXPECT_TRUE(button->IsUsable());
    EXPECT_TRUE(answers.empty());
}

TEST_F(FullScreen, InterstitialsKeepTheirGapUnlessForcedOnce) {
    Start();
    Ads::ShowInterstitial(Answer());
    Ads::ShowInterstitial(Answer());
    CloseAd();
    // The second request is refused on the spot, while the first is answered when its ad closes,
    // so false comes first.
    EXPECT_EQ(answers, (Answers{false, true}));

    // Still inside the gap, even with the half second that CloseAd runs.
    PassSeconds(58);
    Ads::ShowInterstitial();
    EXPECT_FALSE(AdIsUp());
    // Lets one interstitial through and is then spent, so the request after it is refused again.
    Ads::forceShowInterstitial = true;
    Ads::ShowInterstitial();
    CloseAd();
    Ads::ShowInterstitial();
    EXPECT_FALSE(AdIsUp());
    PassSeconds(60);
    Ads::ShowInterstitial();
    EXPECT_TRUE(AdIsUp());
}

TEST_F(FullScreen, AnInterstitialButtonShowsItsAdAndAnswersAtOnceAndOneWithoutAnAdWaits) {
    const auto build = [](const char* component) {
        return Build(
            fmt::format("{{Button: {{}}, zelto.ads.{}: {{readyNode: '@Ready', notAvailableNode: '@Wait'}},"
                        " children: [{{name: Ready}}, {{name: Wait}}]}}",
                        component));
    };
    // Both buttons are built before the ads start, so they have to take up the state of their
    // format later on.
    const Ref<Node> inter = build("UIInterstitialButton");
    // No network serves rewarded interstitials here.
    const Ref<Node> rewardInter = build("UIRewardInterstitialButton");
    Start();
    const auto ready = [](const Node& node) {
        return node.FindChild("Ready")->IsActiveSelf() && !node.FindChild("Wait")->IsActiveSelf() &&
               node.Get<Button>()->Interactable();
    };
    EXPECT_TRUE(ready(*inter));
    EXPECT_FALSE(rewardInter->FindChild("Ready")->IsActiveSelf() || rewardInter->Get<Button>()->Interactable());

    inter->Get<UIInterstitialButton>()->showAdsCompleted.Add(App, [this](bool shown) { answers.push_back(shown); });
    inter->Get<Button>()->Click();
    EXPECT_TRUE(AdIsUp());
    EXPECT_EQ(answers, (Answers{true})) << "the button answers before the ad has closed";
    // The ad is used up, so the button waits for the next one to load.
    EXPECT_FALSE(inter->Get<Button>()->Interactable());
    CloseAd();
    RunSeconds(1);
    EXPECT_TRUE(ready(*inter));
}

TEST_F(FullScreen, WithoutFillOnlyAnInterstitialIsAnsweredAndLoadsAreRetried) {
    Script("{inter: {fill: false}, reward: {fill: false}}");
    Start();
    Ads::ShowRewardAds(Answer());
    Ads::ShowInterstitial(Answer());
    EXPECT_EQ(Reported("rewarded_no_fill").size(), 1);
    // An attempt is reported even when there is no ad to show, with "none" for the tier.
    EXPECT_EQ(Reported("ad_show_attempt").at(0)["tier"], "none");

    // From here on the units fill again. No new request is made, so the ads that appear come from
    // the loader's own retries.
    Script("{}");
    RunSeconds(3.5f);
    EXPECT_TRUE(Ads::IsAvailable(REWARDED) && Ads::IsAvailable(INTERSTITIAL));
}

TEST_F(FullScreen, AFailedShowHoldsNothingAndStartsNoGap) {
    Start();
    Script("{inter: {failShow: true}, reward: {failShow: true}}");
    Ads::ShowInterstitial(Answer());
    Ads::ShowRewardAds(Answer());
    RunSeconds(0.5f);
    EXPECT_FALSE(Ads::IsShowing(INTERSTITIAL) || Ads::IsShowing(REWARDED));
    // An app open ad has to respect the gap after a full-screen ad. That one comes up at once
    // shows that the failed shows did not start it.
    LeaveAndReturn();
    EXPECT_TRUE(AdIsUp());
}

TEST_F(FullScreen, TheMasterSwitchRefusesEverything) {
    GlobalConfig::Ins()->adsEnabled = false;
    Start();
    // Turning the ads on here must not get past the switch in GlobalConfig.
    Ads::SetDisplayable(true);
    Ads::ShowRewardAds(Answer());
    Ads::ShowInterstitial(Answer());
    EXPECT_FALSE(Ads::Initialized() || Ads::IsDisplayable());
}

TEST_F(FullScreen, RemoteSwitchesAndLevelGates) {
    AddContent("framework/core/UserPropertyAsset.asset.yaml",
               "{class: zelto.UserPropertyAsset, properties: {stats: [{id: 7, name: Level, initValue: 2}]}}");
    SetRemote("{disable_native_ads: 'true', rewarded_ads_show_level: '2'}");
    Start();
    Ads::HandleRemoteConfig();
    EXPECT_TRUE(log.Has("NATIVE is disabled by Remote Config"));
    EXPECT_FALSE(Ads::IsDisplayable(NATIVE));
    // The level is 2 and so is the remote gate: a gate lets its own level through.
    EXPECT_TRUE(Ads::IsAdsEnabled(REWARDED));
    Ads::ShowInterstitial(Answer());
    // Refused for now because of the level, but remembered. The banner appears at level 3 without
    // a second call.
    Ads::ShowBanner();
    EXPECT_FALSE(Ads::IsShowing(BANNER));

    UserData::SetStat("Level", 3);
    EXPECT_TRUE(Ads::IsAdsEnabled(INTERSTITIAL));
    EXPECT_TRUE(Ads::IsShowing(BANNER));
}

TEST_F(AppOpen, WaitsForEveryHoldAndForTheGap) {
    using enum AppOpenAdsController::Hold;
    Start();
    Ads::ShowInterstitial();
    AppOpenAdsController::SetHold(Purchase, true);
    CloseAd();
    // Past the gap, so the hold is the one thing left that keeps the ad away.
    PassSeconds(61);
    LeaveAndReturn();
    EXPECT_FALSE(AdIsUp());

    AppOpenAdsController::SetHold(Purchase, false);
    LeaveAndReturn();
    CloseAd();
    // The hold is gone, but the app open ad just closed has started a gap of its own.
    LeaveAndReturn();
    EXPECT_FALSE(AdIsUp());

    // Buying no-ads switches the format off during the purchase's hold.
    PassSeconds(61);
    AppOpenAdsController::SetHold(Purchase, true);
    Ads::SetDisplayable(APP_OPEN, false);
    // Ending the hold must not switch the format back on.
    AppOpenAdsController::SetHold(Purchase, false);
    LeaveAndReturn();
    EXPECT_FALSE(AdIsUp());
}

TEST_F(AppOpen, ShowsAtLaunchFromTheSecondRun) {
    const std::string config = "appOpenAds: {showAtLaunch: true}";
    EarlierRun([&] {
        Start(config);
        EXPECT_FALSE(AdIsUp());
        // Saves the preferences so that the run after this one can tell that it is not the first.
        platform::Preferences::Save();
    });
    Start(config);
    EXPECT_TRUE(AdIsUp());
    EXPECT_EQ(Reported("ad_show_attempt").at(0)["placement"], "app_open_launch");
}

TEST_F(AppOpen, AnUnreadableStampMakesThisTheFirstDay) {
    platform::Preferences::SetString("app_open_fo_timestamp", "soon");
    Start("appOpenAds: {skipDayZero: true}");
    // Even a full day later in the same run, no ad comes up.
    PassSeconds(86400);
    LeaveAndReturn();
    EXPECT_FALSE(AdIsUp());
    // The unreadable stamp is replaced by the clock that Start sets, 5 January 2026 at 12:00 UTC,
    // in milliseconds.
    EXPECT_EQ(platform::Preferences::GetString("app_open_fo_timestamp"), "1767614400000");
}

TEST_F(BidFloor, StepsThroughItsTiersParksAndIsRevivedByAnAttempt) {
    Texts loads;
    // Subscribed before Start, or the first requests would be missed.
    platform::MaxSdk::Ins().interstitial.onRequested.Add(App, [&](const std::string& unit) { loads.push_back(unit); });
    Script("{high: {fill: false}, mid: {fill: false}, inter: {fill: false}}");
    Start("maxBidFloor: {interstitialDefault: true}");
    // Three rounds through the tiers from high to low, after which the chain stops asking.
    EXPECT_EQ(loads, (Texts{"high", "mid", "inter", "high", "mid", "inter", "high", "mid", "inter"}));
    EXPECT_TRUE(log.Has("InterChain 3 empty cycles - parked"));
    // One failure per round, not one for each of the nine loads.
    EXPECT_EQ(Reported("interstitial_load_fail").size(), 3);
    EXPECT_EQ(platform::MaxSdk::Ins().extraParameters["disable_b2b_ad_unit_ids"], "high,mid,inter");

    loads.clear();
    // Also clears the earlier script, so the middle tier now fills. The high tier gives no reply
    // at all, and the chain moves on after 45 seconds; 46 are enough to see it.
    Script("{high: {silent: true}}");
    Ads::ShowInterstitial();
    RunSeconds(46);
    EXPECT_EQ(loads, (Texts{"high", "mid"}));
    EXPECT_TRUE(log.Has("HIGH (high) gave NO callback in 45s"));
    Ads::ShowInterstitial();
    EXPECT_EQ(Reported("ad_show_attempt").back()["tier"], "max_medium");
}

TEST_F(BidFloor, AppOpenAdsHaveAChainOfTheirOwn) {
    Texts loads;
    platform::MaxSdk::Ins().appOpen.onRequested.Add(App, [&](const std::string& unit) { loads.push_back(unit); });
    Script("{openhigh: {fill: false}, open: {fill: false}}");
    // No medium placement is given, so a round has two steps and three rounds make six loads. The
    // list of formats replaces the usual one, and 20 seconds leave time to reach the parking.
    Start(R"(
maxBidFloor: {appOpenDefault: true}
android:
  formats:
    - {type: APP_OPEN, displays: [{networkId: APPLOVIN, placement: open, placementHigh: openhigh}]}
)",
          20);
    EXPECT_EQ(loads, (Texts{"openhigh", "open", "openhigh", "open", "openhigh", "open"}));
    EXPECT_TRUE(log.Has("AppOpenChain 3 empty cycles - parked"));
}

TEST_F(BidFloor, TheGuardEndsAShowThatNeverClosesAndSparesTheNext) {
    Start("maxBidFloor: {rewardedDefault: true}");
    Ads::ShowRewardAds(Answer());
    RunSeconds(1);
    // Removes the ad without closing it, so no closing notice comes. After the return to the app,
    // the guard has to end the show, answer false and let the time run again.
    World::FindNode("TestAd")->Destroy();
    LeaveAndReturn();
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);

    Ads::ShowRewardAds(Answer());
    // Long enough to earn the reward. A guard left over from the first show would cut this one
    // short, and its answer would not be true.
    RunSeconds(3.2f);
    CloseAd();
    EXPECT_EQ(answers, (Answers{false, true}));
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace zelto::ads
