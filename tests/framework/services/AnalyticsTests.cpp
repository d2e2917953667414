/*
 * Drives analytics, attribution and partner reporting through a local backend, then inspects the
 * recorded events, the HTTP requests, the preferences and the log. A test first prepares settings,
 * canned answers or stored preferences, then boots or starts the tracking, and runs frames before
 * it looks, because sending takes time. Two fixtures add a scenario of their own: one plays a
 * timed session and returns its closing report, the other starts the partner module with a token.
 * The remaining tests call parsers and body builders directly.
 */
#include "engine/content/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/text/Base64.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/loop/Loop.h"
#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/analytics/vendors/TikTokTrackingJson.h"
#include "framework/services/attribution/AttributionTracking.h"
#include "framework/services/attribution/LinkQuery.h"
#include "framework/services/partner/PartnerQuests.h"
#include "framework/services/partner/PocketOffer.h"
#include "platform/ads/MaxSdk.h"
#include "platform/analytics/AttributionSdk.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "tests/framework/services/ServicesWorld.h"

namespace zelto {
namespace {

using namespace platform;
using pocket_offer::PocketOffer;
using testing::HasSubstr;
using Analytics = ServicesWorld;

// An event sent before the boot is dropped, not queued. After it, an event gets the platform, the
// view and the life time added to its own parameters.
TEST_F(Analytics, EventsWaitForTheCloudAndGetTheDefaultsThatTheyLack) {
    TrackingManager::SendEvent("too_early");
    // Set before the boot. An event named here goes to the backend's tracking address and stays
    // out of the recorded analytics, as the last two checks show.
    tracking::TrackingConfig::Ins().customEvents = {{"private", {3}}};
    Boot();
    RunSeconds(1);
    TrackingManager::SetDefaultEventParameters("view", "Menu");
    TrackingManager::lifeTime = 2.5;
    // Covers the conversions: true becomes the text True, a number stays a number, and a null
    // parameter disappears. The life time of 2.5 is cut to 2.
    TrackingManager::SendEvent("tutorial_complete", {{"tutorial_id", true}, {"level", 7}, {"absent", nullptr}});
    TrackingManager::SendEvent("private");
    RunFrames(2);

    EXPECT_TRUE(Recorded("too_early").empty());
    EXPECT_EQ(Recorded("boot_completed").size(), 1u);
    EXPECT_EQ(Recorded("tutorial_complete").at(0),
              Yaml("{tutorial_id: 'True', level: 7, platform: android, view: Menu, life_time: 2}"));
    // The same event also reaches the attribution service, under a name and parameter names of its
    // own.
    EXPECT_EQ(Recorded("af_tutorial_completion", "attribution").at(0)["af_tutorial_id"].AsText(), "True");
    EXPECT_TRUE(Recorded("private").empty());
    EXPECT_EQ(Requests("tracking/private").size(), 1u);
}

TEST_F(Analytics, ImplausibleRevenueIsOnlyReportedAsAnError) {
    Boot();
    RunSeconds(1);
    // 10 is still accepted and anything above it is not. NaN needs its own care, as each ordering
    // comparison with it is false, so a plain range test for bad values would let it pass. The
    // braces turn NAN, a float, into a double, so that the list has a single element type.
    for (const double value : {10.0, 10.000001, -0.0001, double{NAN}}) {
        TrackingManager::OnAdsImpress({.adNetwork = "AppLovin", .adFormat = "INTER", .value = value});
    }
    // The rejected value is sent as text, since JSON has no number for NaN.
    EXPECT_EQ(Recorded("ad_revenue_error").back()["raw_value"].AsText(), "NaN");
    EXPECT_EQ(Recorded("ad_revenue_error").size(), 3u);
    EXPECT_EQ(Recorded("ad_revenue_sdk").at(0)["ad_format"].AsText(), "interstitial");
    EXPECT_EQ(Recorded("ad_revenue", "attribution").size(), 1u);
}

// The backend speaks its own vocabulary: a banner is reported as native, and a purchase that
// starts as processing.
TEST_F(Analytics, TheBackendGetsCondensedEventsUnderItsOwnUserId) {
    Install();
    TrackingManager::Init();
    RunFrames(5);
    TrackingManager::OnBannerShow("", "");
    TrackingManager::OnIAPPurchaseStart("");
    TrackingManager::SendEvent("../a b");
    RunFrames(2);
    EXPECT_EQ(Requests("adEvent").at(0).body, "adType=native&adStatus=show&gameId=tarnowvale&userID=u1");
    EXPECT_EQ(Requests("iapEvent").at(0).body, "iapStatus=processing&gameId=tarnowvale&userID=u1");
    // The event's name becomes part of the path, so its slash and space must be escaped; otherwise
    // the dots would lead out of the tracking folder.
    EXPECT_EQ(Requests("tracking/..%2Fa%20b").size(), 1u);
}

struct Sessions : ServicesWorld {
    // Plays a session of 91 seconds after one of 60 on `earlierDay`.
    std::string ReportAfter(DateTime earlierDay) {
        // The preferences imitate what an earlier session left: its day in milliseconds since
        // 1970, stored as text, its 60 seconds and a count of one session. They must be in place
        // before Init.
        Preferences::SetString("trackingDate", std::to_string(earlierDay.UnixMilliseconds()));
        Preferences::SetFloat("trackingLastSessionTime", 60);
        Preferences::SetInt("trackingPlayInDateCount", 1);
        Install();
        TrackingManager::Init();
        // A quarter is exact in binary, so 364 frames add up to 91 seconds without rounding error.
        for (int quarters = 0; quarters < 91 * 4; ++quarters) Loop::RunFrame(0.25);
        Loop::Quit();
        // The report is sent on quitting, and the frames after it give the request time to go out.
        RunFrames(2);
        return Requests("closeApp").at(0).body;
    }
};

TEST_F(Sessions, AreAveragedOverTheDay) {
    // (60 + 91) / 2 is 75.5, reported as 76. The trailing & ends the number, so that 760 wouldn't
    // match.
    EXPECT_THAT(ReportAfter(Calendar::Today()), HasSubstr("avgSession=76&"));
}

TEST_F(Sessions, AReportThatFailsIsLoggedAsAnError) {
    // Has to come before ReportAfter, which plays the session and sends the report in one go.
    Answer("closeApp", HttpResponse::Answer(500));
    LogCapture log;
    ReportAfter(Calendar::Today());
    EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(HasSubstr("HTTP ERROR"), HasSubstr("closeApp/"))));
}

TEST_F(Sessions, OfTheSameDayLastYearDontCount) {
    // Twelve months back gives the same day and month, so a comparison that left out the year
    // would count the old session and report 76.
    EXPECT_THAT(ReportAfter(Calendar::Today().AddMonths(-12)), HasSubstr("avgSession=91&"));
}

// The second call isn't from a first launch, so its organic status must not replace the stored
// network.
TEST(Attribution, KeepsWhatTheFirstLaunchSaid) {
    using tracking::AttributionTracking::OnConversionData;
    // Values are trimmed and cut to 36 characters, and a field that the data lacks is stored as
    // none.
    OnConversionData(Value::Map{{"af_channel", " ads_net "}, {"campaign", std::string(50, 'c')}});
    OnConversionData(Value::Map{{"is_first_launch", false}, {"af_status", "organic"}});
    EXPECT_EQ(Preferences::GetString("attribution.ua_network"), "ads_net");
    EXPECT_EQ(Preferences::GetString("attribution.ua_campaign").size(), 36u);
    EXPECT_EQ(Preferences::GetString("attribution.ua_creative"), "none");

    // Shows the parser's rules in one link: %20 and + both give a space, a name without = has an
    // empty value, an empty pair is skipped and the fragment is cut off. Names match without
    // regard to case, so Y=1 overwrites y=0 but keeps the first spelling.
    EXPECT_EQ(Value(LinkQuery::ParseQueryString("app://open?Deep_Link_Value=a%20b+c&x&&y=0&Y=1#frag")).ToJson(),
              R"({"Deep_Link_Value":"a b c","x":"","y":"1"})");
}

TEST(TikTokBody, LeavesOutWhatThePlatformRefuses) {
    using namespace tracking::TikTokTrackingJson;
    // One parameter for each refusal, namely a name starting with a digit, a value that isn't
    // finite and a reserved name, beside one that is kept.
    const Value::Map parameters{{"1st", 1}, {"nan", double{NAN}}, {"session_id", 2}, {"ok", true}};
    // The emoji takes several units in UTF-8 as well as in UTF-16. After 99 letters there's no
    // room for it, so it is dropped whole and not split into an invalid character.
    EXPECT_EQ(BuildBody("c", "s", "e", parameters, std::string(99, 'p') + "😀", ""),
              R"({"schemaVersion":1,"clientId":"c","sessionId":"s","event":{"name":"e","params":{"ok":true}},)"
              R"("context":{"platform":")" +
                  std::string(99, 'p') + R"(","build":"unknown"}})");
    // A control character other than a tab, a line feed or a carriage return is written as \u and four digits, and a
    // real number in its shortest form.
    EXPECT_THAT(BuildBody("c\b", "s", "e", {{"a", 5.0}, {"b", 0.25}, {"c", "x\f\t"}}, "p", "b"),
                HasSubstr(R"("clientId":"c\u0008")"));
    EXPECT_THAT(BuildBody("c", "s", "e", {{"a", 5.0}, {"b", 0.25}, {"c", "x\f\t"}}, "p", "b"),
                HasSubstr(R"("params":{"a":5,"b":0.25,"c":"x\u000c\t"})"));
    std::string reason;
    EXPECT_FALSE(IsValidEventName("first_open", reason));
    EXPECT_EQ(reason, "reserved GA4 name");
}

struct Partner : ServicesWorld {
    // Shapes a token as three parts joined by dots. The padding is removed because a JWT is
    // written without it, and the readable last part gives the tests a word to search for.
    static std::string TokenOf(const std::string& payload) {
        return "eyJhbGciOiJIUzI1NiJ9." + Replace(EncodeBase64(payload), "=", "") + ".secretsignature";
    }

    // A test sets its link before calling this, because the link is read while the module starts.
    void Start() {
        Build("pocket_offer.PocketOffer: {prodUrl: 'https://backend.invalid/partner'}");
        Boot("developer");
        RunSeconds(0.5f);
        StartLoader("[{pocket_offer.PocketOfferInit: {}}]");
        RunSeconds(1);
    }

    // Takes the newest row. A report that isn't valid JSON becomes an empty value, so the
    // comparison fails instead of the read.
    static Value LastReport() {
        const Value row = LocalBackend::Instance().Data().First("SELECT report FROM partner_reports ORDER BY id DESC");
        return Value::ParseJson(row["report"].AsText()).value_or(Value());
    }

    const std::string token = TokenOf(R"({"userId":"ann","sessionId":"s1"})");
    // Belongs to the fixture so that it listens from before Start and misses none of the start-up
    // lines.
    const LogCapture log;
};

TEST_F(Partner, ALinksTokenIsValidatedAndTagsReportsButIsNeverWrittenOut) {
    // The token sits one level deeper: deep_link_value decodes to a query of its own,
    // pid=x&POCKET_PARAMS= and the token. The name is in capitals to show that case is ignored
    // there.
    Settings::Override("link", "app://open?deep_link_value=pid%3Dx%26POCKET_PARAMS%3D" + token);
    Start();
    ASSERT_TRUE(PocketOffer::Ins()->IsReady());
    EXPECT_EQ(Requests("validateJwtTracking").at(0).headers.GetOr("Authorization"), "Bearer " + token);

    MaxSdk::Ins().rewarded.onRevenuePaid("unit", {"unit", "REWARDED", "net", 0.0015});
    PocketOffer::Ins()->SendTrackingLevel("12");
    RunSeconds(1);
    EXPECT_EQ(
        LastReport(),
        Yaml("{adSource: net, adFormat: REWARDED, revenue: 0.0015, country: US, biddingType: '', instanceName: ''}"));
    EXPECT_EQ(Recorded("af_level_achieved", "attribution").at(0)["af_level"].AsText(), "12");

    // The log may show the token's first part followed by dots. The signature must be absent from
    // the log, the analytics file and the preferences alike.
    EXPECT_TRUE(log.Has("eyJhbGciOiJIUzI1NiJ9..."));
    EXPECT_FALSE(log.Has("secretsignature"));
    EXPECT_FALSE(Contains(*ReadFile(DataFolder::Path() / "analytics.jsonl"), "secretsignature"));
    EXPECT_FALSE(Contains(Preferences::GetString("pocket_jwt"), "secretsignature"));
}

// The names of a link's own query ignore case; those of the data that the attribution service kept of a link do not.
TEST_F(Partner, ADeferredLinksNamesKeepTheirCase) {
    Settings::Override("standIns.attribution.deferredLink", Value::Map{{"Pocket_Params", token}});
    Start();
    EXPECT_TRUE(log.Has("AppsFlyer deep link params is null or missing!"));
    // The differently spelled name in the deferred data is not recognised. The same name in an
    // activated link is, and the token is taken while the game runs.
    EXPECT_NE(PocketOffer::Ins()->JWT(), token);
    AttributionSdk::onLinkActivated("app://open?Pocket_Params=" + token);
    EXPECT_EQ(PocketOffer::Ins()->JWT(), token);
}

TEST_F(Partner, ARefusedTokenLeavesTheGoodOneInPlace) {
    Settings::Override("link", "app://open?pocket_params=" + token);
    Start();
    // Four ways to be refused: no dots, a payload without the ids, a payload that isn't an object,
    // and a line break after a good token. The last would start a new line inside the
    // Authorization header.
    for (const std::string& bad : {std::string("nodots"), TokenOf("{}"), TokenOf("[1]"), token + "%0D%0AX-Evil:1"}) {
        AttributionSdk::onLinkActivated("app://open?pocket_params=" + bad);
        EXPECT_EQ(PocketOffer::Ins()->JWT(), token) << bad;
    }
}

TEST_F(Partner, GivesUpAfterTwoRefusals) {
    Settings::Override("link", "app://open?pocket_params=" + token);
    // The HTTP status is 200, so the refusal has to be read from the code in the body.
    Answer("validateJwtTracking", HttpResponse::Answer(200, R"({"code":7,"message":"expired"})"));
    Start();
    // Runs well beyond the second try to show that no third follows.
    RunSeconds(10);
    EXPECT_FALSE(PocketOffer::Ins()->IsReady());
    EXPECT_EQ(Requests("validateJwtTracking").size(), 2u);
    EXPECT_TRUE(log.Has("Failed to initialize quest tracking: Failed to validate JWT: expired"));
}

TEST_F(Partner, WithoutATokenTheLinkItselfIsReported) {
    Settings::Override("link", "app://open?link=a+b");
    Start();
    // The + is read as a space and written again as %20.
    EXPECT_EQ(LastReport()["deeplink"].AsText(), "link=a%20b");
    EXPECT_FALSE(Requests("trackingDeeplink").at(0).headers.Contains("Authorization"));
}

} // namespace
TEST(PartnerQuests, AReplyOfTrackedQuestsIsReadByNameAndAMissingDateStaysEmpty) {
    // The unknown field extra is ignored, and _id fills the member id.
    const auto reply = FromValue<pocket_offer::QuestUserTrackingListResponse>(*Value::ParseJson(R"({
        "code": 0, "message": "ok", "extra": 1,
        "data": {"meta": {"total": 1, "page": 1, "limit": 20, "totalPages": 1},
                 "items": [{"_id": "t1", "questId": "q7", "verified": true,
                            "createdAt": "2026-01-05T12:00:00Z", "updatedAt": "2026-01-06T08:30:00Z",
                            "conditionProgress": [{"conditionKey": "wins", "currentValue": 3, "targetValue": 5},
                                                  {"conditionKey": "cash", "completed": true,
                                                   "completedAt": "2026-01-06T08:30:00Z"}]}]}})"));
    ASSERT_EQ(reply.data.items.size(), 1u);
    const pocket_offer::QuestUserTracking& tracked = reply.data.items[0];
    EXPECT_EQ(tracked.id, "t1");
    EXPECT_EQ(tracked.questId, "q7");
    EXPECT_TRUE(tracked.verified);
    // From noon to 08:30 on the next day is 20.5 hours.
    EXPECT_EQ(tracked.updatedAt.SecondsSince(tracked.createdAt), 20.5 * 3600);
    ASSERT_EQ(tracked.conditionProgress.size(), 2u);
    EXPECT_EQ(tracked.conditionProgress[0].currentValue, 3);
    EXPECT_FALSE(tracked.conditionProgress[0].completedAt);
    EXPECT_EQ(tracked.conditionProgress[1].completedAt, tracked.updatedAt);
    EXPECT_EQ(reply.data.meta.totalPages, 1);
}

} // namespace zelto
