/*
 * Runs the ads layer with several networks configured together and checks which of them loads,
 * shows, pays and reports. A test usually scripts how placements reply, starts the layer from a
 * YAML config, moves simulated time on, and then reads the log, the reported events or the
 * recorded answers. Handlers, gates and hooks go in before the action that would trigger them,
 * since a first request can be made at time zero.
 */
#include <thread>

#include "engine/core/time/Time.h"
#include "framework/ads/admob/NativeAdmob.h"
#include "framework/ads/fbinstant/FBInstantPlugin.h"
#include "framework/ads/native/NativeAdsEvent.h"
#include "framework/ads/networks/AdsNetwork.h"
#include "framework/ads/tradplus/TradPlusStartGate.h"
#include "framework/services/consent/ConsentInfoUpdator.h"
#include "platform/ads/AdPlugins.h"
#include "platform/ads/InstantHost.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/TradPlusSdk.h"
#include "platform/cloud/PhonePlugins.h"
#include "platform/device/Plugins.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/framework/ads/AdsWorld.h"

namespace zelto::ads {
namespace {

using Networks = AdsWorld;

// Scripts address a network by its placement, first or second. Only the second display states an
// order, and the price test relies on the first one winning when prices can't be compared.
const std::string TwoNetworks = R"(
networks: [{id: APPLOVIN, enabled: true}, {id: TRADPLUS, enabled: true}]
android: {formats: [{type: REWARDED, displays: [{networkId: APPLOVIN, placement: first},
                                                {networkId: TRADPLUS, order: 2, placement: second}]}]})";

TEST_F(Networks, TheMainNetworkHearsEachConsentAnswerAndTheUsOptOut) {
    platform::PhonePlugins::ProvideStandIns();
    Start();
    EXPECT_TRUE(platform::MaxSdk::Ins().hasUserConsent);
    // The purpose consents stay the same in every round, so only the provider string and the
    // opt-out can change a result. In 2~13011 the id merely begins with 1301, which a plain text
    // search would take for consent. The last round shows that opting out leaves consent
    // untouched.
    const std::tuple<const char*, bool, bool> answers[] = {
        {"2~13011", false, false}, {"2~1301~dv.2878", true, false}, {"2~1301~dv.2878", true, true}};
    for (const auto& [providers, consents, optedOut] : answers) {
        platform::Preferences::SetString("IABTCF_PurposeConsents", "1111111111");
        platform::Preferences::SetString("IABTCF_AddtlConsent", providers);
        platform::Settings::Override("standIns.consent.usOptedOut", optedOut);
        ConsentInfoUpdator::LoadStoredConsent();
        ConsentInfoUpdator::onUpdateCompleted();
        EXPECT_EQ(platform::MaxSdk::Ins().hasUserConsent, consents) << providers;
        EXPECT_EQ(platform::MaxSdk::Ins().doNotSell, optedOut) << providers;
    }
}

TEST_F(Networks, TheBetterPriceShows) {
    // Revenue is per impression and the log shows it per thousand: 0.0005 becomes 0.5, which loses
    // to 2.5, while 0.003 becomes 3 and wins. A revenue of 0 counts as an unknown price, and a
    // silent network gives none, so both cases fall back to the first network.
    const std::pair<const char*, const char*> cases[] = {
        {"{first: {revenue: 0.0005}, second: {revenue: 0.0025}}", "second"},
        {"{first: {revenue: 0.003}, second: {revenue: 0.0025}}", "first"},
        {"{first: {revenue: 0}}", "first"},
        {"{first: {revenue: 0.001}, second: {silent: true}}", "first"}};
    Start(TwoNetworks);
    for (const auto& [script, winner] : cases) {
        Script(script);
        Ads::LoadRewardAds();
        RunSeconds(0.5f);
        Ads::ShowRewardAds(Answer());
        // Has to outlast the wait for the silent network's price, so that the ad is up before it
        // is closed.
        RunSeconds(3.2f);
        CloseAd();
        EXPECT_EQ(Reported("ad_impression").back()["ad_unit_name"], winner) << script;
    }
    EXPECT_EQ(answers, Answers(4, true));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_DOUBLE_EQ(Reported("ad_impression").at(0)["value"].AsDouble(), 0.0025);
    EXPECT_TRUE(log.Has("REWARDED price check: applovin eCPM 0.5 USD vs tradplus -> tradplus"));
    EXPECT_TRUE(log.Has("applovin price unknown, configured order -> applovin"));
    EXPECT_TRUE(log.Has("price check gave no answer"));
}

TEST_F(Networks, TheGatesFirstAnswerKeepsTheSecondNetworkOff) {
    // The gate answers twice on purpose: the false must stand, and the later true must not start
    // the network.
    TradPlusStartGate::Decide = [](const TradPlusStartGate::Answer& answer) {
        answer(false);
        answer(true);
    };
    platform::TradPlusSdk::Ins().rewardVideo.source.onRequested.Add(App, [] { FAIL(); });
    Start(TwoNetworks);
    Ads::LoadRewardAds();
    // A refused start still completes its task, with false, so code waiting on it isn't left
    // hanging.
    EXPECT_FALSE(Finish(Ads::GetAdsNetwork(AdsNetworkID::TRADPLUS)->InitializeTask()));
    EXPECT_FALSE(platform::TradPlusSdk::Ins().startedAppId);
    EXPECT_TRUE(Ads::IsAvailable(REWARDED));
}

TEST_F(Networks, TheSecondNetworkWaitsLongerAfterEachFailedLoad) {
    std::vector<int> times;
    platform::TradPlusSdk::Ins().rewardVideo.source.onRequested.Add(App, [&] { times.push_back(int(Time::Now())); });
    std::string error;
    Ads::onRewardedAdLoadFailed.Add(App, [&](const std::string&, const std::string&, int code,
                                             const std::string& text) { error = std::to_string(code) + " " + text; });
    Script("{second: {fill: false}}");
    Start(TwoNetworks, 102);
    // The gaps grow from 10 to 30 to 60 seconds, which puts the fourth request at 100, just inside
    // the run of 102. Whole seconds hide small frame offsets.
    EXPECT_EQ(times, (std::vector{0, 10, 40, 100}));
    EXPECT_EQ(error, "204 No fill");
}

TEST_F(Networks, InactiveOnesLogAndDisturbNothing) {
    Start(R"(
networks: [{id: TIKTOK, enabled: true}, {id: IRONSRC, enabled: true}, {id: BRIMLO, enabled: true}, {id: JOLIBOX},
           {id: ADMOB, enabled: true}, {id: APPLOVIN, enabled: true}]
android:
  formats:
    - {type: RWD_INTER, displays: [{networkId: APPLOVIN}, {networkId: ADMOB}]}
    - {type: INTERSTITIAL, displays: [{networkId: IRONSRC}, {networkId: BRIMLO}, {networkId: JOLIBOX}, {networkId: ADMOB},
                                      {networkId: APPLOVIN, placement: inter}]})");
    for (const char* line :
         {"Can not find creator of TIKTOK", "USE_MAX_SDK not defined. Can not find creators of RWD_INTER",
          "USE_IRONSRC_ADS not", "USE_BRIMLO_ADS not", "USE_NATIVE_ADMOB not", "USE_GOOGLE_MOBILE_ADS not"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    // Listed as a display but not enabled, so it isn't even warned about.
    EXPECT_FALSE(log.Has("JOLIBOX"));
    EXPECT_TRUE(Ads::GetAdsNetwork(AdsNetworkID::IRONSRC)->Initialized());
    EXPECT_FALSE(Ads::GetAdsNetwork(AdsNetworkID::BRIMLO)->Initialized());
    // APPLOVIN stands last in the list, so the four displays before it must not block it.
    EXPECT_TRUE(Ads::IsAvailable(INTERSTITIAL));
}

TEST_F(Networks, ThePlugInsMessagesBecomeEventsUnlessMalformed) {
    Start("networks: [{id: ADMOB, enabled: true}]", 1);
    EXPECT_TRUE(Ads::GetAdsNetwork(AdsNetworkID::ADMOB)->Initialized());
    Texts heard;
    AppOpenAdEvent::onAdLoaded.Add(App, [&](const std::string& unit) { heard.push_back(unit); });
    AppOpenAdEvent::onAdsPaidEvent.Add(App, [&](const AdsValue& paid) {
        heard.push_back(fmt::format("{} {:.7f} {}", paid.adsFormat, paid.valueMicros, paid.currencyCode));
    });
    NativeAdmob::RewardedInterstitialEvent::onAdsRewarded.Add(
        App, [&](const std::string& type, int amount) { heard.push_back(fmt::format("{} {}", amount, type)); });

    // Fields are split at underscores. A decimal comma is accepted, so 2500,5 micros divided by
    // 1,000,000 gives 0.0025005, printed with seven digits to keep the half micro. The third
    // message lacks its currency and the fourth its amount; these are the two logged as malformed.
    const std::pair<const char*, const char*> messages[] = {{"AppOpenAd_onAdLoaded", "unit"},
                                                            {"AppOpenAd_onPaidEvent", "unit_net_2500,5_EUR_1"},
                                                            {"AppOpenAd_onPaidEvent", "unit_net_2500"},
                                                            {"RewardedInterstitial_OnRewarded", "coins"},
                                                            {"RewardedInterstitial_OnRewarded", "coins_5"}};
    for (const auto& [name, text] : messages) World::SendMessage(platform::AdPlugins::AdmobReceiver, name, text);
    RunFrames(2);
    EXPECT_EQ(heard, (Texts{"unit", "app_open 0.0025005 EUR", "5 coins"}));
    EXPECT_EQ(log.Count("Malformed"), 2);
}

TEST_F(Networks, ACallToTheHostActivityRunsOnTheNextFrameWithItsArguments) {
    Value::List heard;
    platform::Plugins::Provide("activity", "openSettings", [&](const Value::List& arguments) {
        heard = arguments;
        return Value();
    });
    // Joining first guarantees that the call has been made, so an empty list proves it did not run
    // right away on the calling thread.
    std::thread([] { Ads::CallJavaFunc("openSettings", {"sound", 2}); }).join();
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(heard, (Value::List{"sound", 2}));
}

TEST_F(Networks, AHostPageServesRewardedInterstitials) {
    Texts calls;
    platform::InstantHost::onCall.Add(
        App, [&](const std::string& function, const std::string& argument) { calls.push_back(function + argument); });
    FBInstantPlugin::Initialize();
    Start(R"(
networks: [{id: FB_INSTANT, enabled: true}]
android: {formats: [{type: RWD_INTER, displays: [{networkId: FB_INSTANT, placement: ":unit"}]}]})",
          1);
    // A failed load is retried within 3.1 seconds: the request from the start and one retry make
    // the two expected calls.
    World::SendMessage("FBInstantObject", "OnRewardInterLoadFailed");
    RunSeconds(3.1f);
    EXPECT_EQ(calls, Texts(2, "LoadRewardInterJS:unit"));

    for (const char* outcome : {"OnRewardInterShowSucceeded", "OnRewardInterShowFailed"}) {
        EXPECT_FALSE(Ads::IsAvailable(RWD_INTER));
        World::SendMessage("FBInstantObject", "OnRewardInterLoaded");
        Ads::ShowRewardInter(Answer());
        RunFrames(2);
        EXPECT_EQ(calls.back(), "ShowRewardInterJS");
        // The game stands still while the ad is up and has to move again after a failure as well
        // as a success.
        EXPECT_EQ(Time::Scale(), 0);
        World::SendMessage("FBInstantObject", outcome);
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(Networks, AHostPageAnswersTheProfileQuery) {
    FBInstantPlugin::Initialize();
    const auto ask = [](const char* message, const std::string& text) {
        // The query is started before the message so that something is waiting for it. The reply
        // repeats the query's path up to the bar, and the payload follows.
        const auto profile = FBInstantPlugin::GetMyProfile();
        World::SendMessage("FBInstantObject", message, "/me?fields=id,name,picture.width(128).height(128)|" + text);
        return Finish(profile);
    };
    EXPECT_EQ(
        ask("OnGraphCallbackDone", R"({"name":"Ann","picture":{"data":{"url":"a.png"}}})").value().picture.data.url,
        "a.png");
    // Broken JSON and a refusal both end the query with an empty result instead of an exception.
    EXPECT_FALSE(ask("OnGraphCallbackDone", "{broken"));
    EXPECT_FALSE(ask("OnGraphCallbackError", "denied"));
}

} // namespace
} // namespace zelto::ads
