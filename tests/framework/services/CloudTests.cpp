/*
 * Exercises the cloud-facing services: remote values, synchronised deadlines, sign-in, reminders,
 * store updates and reviews. Calls return tasks that Finish runs to their end, and canned answers
 * replace the backend's replies where a failure is wanted. Much of the attention goes to the
 * difference between a call that failed and one that truly has nothing to give. Time matters too,
 * since several tests set the calendar or measure how long the retries take.
 */
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/loop/Loop.h"
#include "engine/scene/World.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/services/account/Authenticate.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/appstore/GameRating.h"
#include "framework/services/appstore/GameUpdator.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/functions/CloudFunctionHelper.h"
#include "framework/services/functions/SyncArena.h"
#include "framework/services/functions/SyncDate.h"
#include "framework/services/notifications/PushNotification.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/Notifications.h"
#include "platform/device/Browser.h"
#include "platform/storage/Settings.h"
#include "tests/framework/services/ServicesWorld.h"

namespace zelto {
namespace {

using namespace platform;

class Clouds : public ServicesWorld {
protected:
    // What the fetch run announces.
    bool FetchRemoteValues() {
        // The listener holds a copy and outlives this function, so copies of the source must share
        // one result for the returned task to finish.
        const CompletionSource<bool> outcome;
        // Subscribes before anything is started, so that the announcement can't be missed.
        FirebaseManager::onRemoteConfigFetchedCompleted.Add(App,
                                                            [outcome](bool fetched) { outcome.Complete(fetched); });
        RemoteConfig::Init();
        FirebaseManager::Init();
        return Finish(outcome.GetTask());
    }
};

// Both fields are optional and have defaults, so a value that names just one of them leaves the
// other as it is here.
struct Tuning {
    void Describe(Fields& f) {
        f.Optional("a", a);
        f.Optional("b", b);
    }

    int a = 1;
    int b = 2;
};

TEST_F(Clouds, RemoteValuesAreReadByTypeUnderTheSettings) {
    Install();
    AddContent("test/values.remote.yaml",
               "{wide: 4294967297, word: abc, flag: true, mine: 1, part: {a: 7}, bad: {a: 7, b: x}}");
    // An override from the settings wins over the fetched value 1, and its text is converted to
    // the type asked for.
    Settings::Override("remote", Value::Map{{"mine", "2.5"}});
    // Before a fetch the caller's default is returned.
    EXPECT_EQ(RemoteConfig::GetInt("wide", 9), 9);

    EXPECT_TRUE(FetchRemoteValues());
    // 4294967297 is 2^32 + 1, so narrowing it to 32 bits leaves 1. The word, on the other hand,
    // can't be read as a number and gives the default.
    EXPECT_EQ(RemoteConfig::GetInt("wide", 9), 1);
    EXPECT_EQ(RemoteConfig::GetLong("word", 9), 9);
    EXPECT_EQ(RemoteConfig::GetDouble("mine"), 2.5);
    EXPECT_TRUE(RemoteConfig::GetBool("flag"));
    const LogCapture log;
    EXPECT_EQ(RemoteConfig::GetString("absent", "default"), "default");
    EXPECT_EQ(RemoteConfig::GetInt("absent", 3), 3);
    // Two reads of the same missing key log one line, which keeps a value read in each frame from
    // flooding the log.
    EXPECT_EQ(log.Count("key='absent' has no remote/local value"), 1);
    EXPECT_EQ(ToValue(RemoteConfig::Get("part", Tuning{})), Yaml("{a: 7, b: 2}"));
    // One bad field discards the whole object: a goes back to 1 although its 7 was readable. A
    // half-read mixture of values never comes out.
    EXPECT_EQ(ToValue(RemoteConfig::Get("bad", Tuning{})), Yaml("{a: 1, b: 2}"));
}

TEST_F(Clouds, AFailedFetchTriesThreeTimesAndServesAnEarlierRunsValues) {
    // This run fetches successfully and leaves its values on the device for the next one.
    EarlierRun([this] {
        Install();
        AddContent("test/values.remote.yaml", "{word: abc}");
        FetchRemoteValues();
    });
    Install();
    Answer("/config", HttpResponse::Answer(200, "garbage"));
    // True although all three tries got garbage, because the values of the earlier run are there
    // to serve. The status is 200, so the retry depends on the body being unreadable.
    EXPECT_TRUE(FetchRemoteValues());
    EXPECT_EQ(Requests("/config").size(), 3u);
    // The time is spent in the pauses between the tries, so a change to those pauses shows up
    // here.
    EXPECT_NEAR(Time::Now(), 7, 0.3f);
    EXPECT_EQ(RemoteConfig::GetString("word"), "abc");
}

// A 429 asks the client to slow down, so it isn't retried, in contrast to the garbage above. With
// no earlier run to fall back on, the fetch reports false.
TEST_F(Clouds, AThrottledFirstFetchLeavesTheShippedValues) {
    Install();
    AddContent("test/values.remote.yaml", "{word: abc}");
    Answer("/config", HttpResponse::Answer(429));
    // Tracking has to run already, or the failure event would have no way to become a request.
    TrackingManager::Init();
    EXPECT_FALSE(FetchRemoteValues());
    EXPECT_EQ(RemoteConfig::GetString("word"), "abc");
    RunFrames(2);
    EXPECT_THAT(Requests("remote_config_fetch_failed").at(0).body, testing::HasSubstr("served=defaults"));
    EXPECT_EQ(Requests("/config").size(), 1u);
}

TEST_F(Clouds, PushesOfOneMomentTravelAsOneCallForEachKeyAndPeriod) {
    Install();
    Calendar::SetUtcNow(Calendar::ToUtc({2026, 1, 5, 12}));
    // Started together with no frame in between, which is what lets them be joined. The two pushes
    // for a in seconds share a call, while b and the push in days need their own: three requests
    // for four pushes.
    const std::array pushes{SyncDate::PushSeconds("a", 1, 10), SyncDate::PushSeconds("a", 2, 20),
                            SyncDate::PushSeconds("b", 1, 30), SyncDate::PushDays("a", 3, 1)};
    EXPECT_EQ(Finish(pushes[1]), 20);
    EXPECT_EQ(Finish(pushes[2]), 30);
    // A push in days ends at midnight, so one day from noon is 12 hours and not 24. The tolerance
    // allows for the clock moving on.
    EXPECT_NEAR(Finish(pushes[3]), 12 * 3600, 1);
    EXPECT_EQ(Requests("syncdate-push").size(), 3u);

    // The month ends at midnight too: from noon on 5 January to the start of 5 February is 31 days
    // less a half.
    EXPECT_NEAR(Finish(SyncDate::PushMonth("a", 4, 1)), 30.5 * 24 * 3600, 1);
    EXPECT_NEAR(Finish(SyncDate::Get("a", 1)), 10, 1);
    EXPECT_EQ(Finish(SyncDate::Gets("a"))->size(), 4u);
    Finish(SyncDate::Delete("a"));
    // A deleted deadline reads as -1, whereas the list for the key is present and empty.
    EXPECT_EQ(Finish(SyncDate::Get("a", 1)), -1);
    EXPECT_TRUE(Finish(SyncDate::Gets("a")).value().empty());
    EXPECT_EQ(Finish(SyncArena::GetArena())->season, 1);
}

TEST_F(Clouds, AFailedCallIsNoEmptyAnswer) {
    Install();
    Answer("/functions/", HttpResponse::Answer(500));
    const std::array pushes{SyncDate::PushSeconds("a", 1, 10), SyncDate::PushSeconds("a", 2, 20)};
    // The two pushes travelled in one call, so its failure has to reach both callers.
    for (const Task<double>& push : pushes) EXPECT_ANY_THROW(Finish(push));
    // No value at all, unlike the empty list after a deletion. A caller that mixed them up would
    // treat an outage as having no deadlines.
    EXPECT_FALSE(Finish(SyncDate::Gets("a")));
    EXPECT_FALSE(Finish(CloudFunctionHelper::RevokeToken("code")));

    // An answer that isn't the list of pushes fails them too, rather than make each deadline due at once.
    Answer("/functions/", HttpResponse::Answer(200, R"({"result": "{\"season\": 3}"})"));
    EXPECT_ANY_THROW(Finish(SyncDate::PushSeconds("a", 1, 10)));
    EXPECT_FALSE(Finish(SyncArena::GetArena()));
    Answer("/functions/", HttpResponse::Answer(200, R"({"result": "[{\"id\": 2, \"seconds\": 5}]"})"));
    // The list is valid but lacks id 1, so that push gives 0 and doesn't throw.
    EXPECT_EQ(Finish(SyncDate::PushSeconds("a", 1, 10)), 0) << "a push that the list leaves out";
}

TEST_F(Clouds, SignInGivesTheAccountOrFails) {
    Install();
    EXPECT_EQ(Finish(Authenticate::LoadSocialUser()).userName, "Player");
    EXPECT_NE(Finish(CloudFunctionHelper::GetRefreshToken("code")), "");
    EXPECT_TRUE(Finish(CloudFunctionHelper::RevokeToken("code")));
    // The same code gave a token before it was revoked, and now gives an empty text.
    EXPECT_EQ(Finish(CloudFunctionHelper::GetRefreshToken("code")), "");
    Settings::Override("standIns.signIn.fail", true);
    EXPECT_ANY_THROW(Finish(Authenticate::LoadSocialUser()));
}

TEST_F(Clouds, LeavingSchedulesTheRemindersAndReturningCancelsThem) {
    Install();
    Log::SetInfoEnabled(false);
    PushNotification::Init();
    // Lies in the past, so it must not be scheduled. Together with the removed one it is absent
    // from the count below.
    PushNotification::AddNotification("Past", "", DateTime(2020, 1, 1));
    PushNotification::RemoveNotification(PushNotification::AddNotification("Removed", "", 5));
    PushNotification::AddNotification("Later", "", 3600);

    // Reminders come at 8 and 20 o'clock. Leaving at 10:00 gives 20:00 the same day, but 19:30 is
    // too close to 20:00 and moves on to the next morning.
    const std::pair<DateTime, DateTime> cases[] = {{{2026, 1, 5, 10}, {2026, 1, 5, 20}},
                                                   {{2026, 1, 5, 19, 30}, {2026, 1, 6, 8}}};
    for (const auto& [now, first] : cases) {
        Calendar::SetUtcNow(Calendar::ToUtc(now));
        Loop::SetPaused(true);
        // Fourteen reminders and the one called Later. The reminders are 12 hours apart, so the
        // last comes 13 steps, or 6.5 days, after the first.
        ASSERT_EQ(Notifications::Scheduled().size(), 15u);
        EXPECT_EQ(Notifications::Scheduled()[0].fireTime, first);
        EXPECT_EQ(Notifications::Scheduled()[13].fireTime, first.AddDays(6.5));
        // The delay of an hour counts from the moment of leaving, not from the call that added it,
        // so it differs between the two cases.
        EXPECT_EQ(Notifications::Scheduled()[14].fireTime, now.AddSeconds(3600));
        EXPECT_FALSE(Notifications::Scheduled()[0].text.starts_with("TXT_"));
        Loop::SetPaused(false);
        EXPECT_TRUE(Notifications::Scheduled().empty());
    }
}

TEST_F(Clouds, OnlyAnUpdateThatIsStaleEnoughAndWhollyDownloadedIsInstalled) {
    GlobalConfig::Ins()->autoUpdate = true;
    GlobalConfig::Ins()->stalenessDays = 3;
    Settings::Override("standIns.update.available", true);
    int installs = 0;
    AppUpdates::onInstalled.Add(App, [&] { ++installs; });
    const auto installsAfter = [&](int days, const char* outcome) {
        Settings::Override("standIns.update.stalenessDays", days);
        Settings::Override("standIns.update.outcome", outcome);
        GameUpdator::Ins()->CheckForUpdate();
        RunSeconds(4);
        // Returns the count and sets it back to zero, so a late install would be charged to the
        // next case.
        return std::exchange(installs, 0);
    };
    // An unknown age, given as -1, is treated as not stale enough; 2 falls short of the 3 days,
    // and 3 reaches them.
    EXPECT_EQ(installsAfter(-1, "Downloaded"), 0);
    EXPECT_EQ(installsAfter(2, "Downloaded"), 0);
    EXPECT_EQ(installsAfter(3, "Failed"), 0);
    EXPECT_EQ(installsAfter(3, "Canceled"), 0);
    EXPECT_EQ(installsAfter(3, "Downloaded"), 1);

    // With a listener present, a finished download waits for the game's decision and isn't
    // installed by itself.
    GameUpdator::onAskForInstallUpdate.Add(App, [] {});
    EXPECT_EQ(installsAfter(3, "Downloaded"), 0);
    GameUpdator::InstallUpdate();
    // The repeated call must have no effect, so the count stays at one.
    GameUpdator::InstallUpdate();
    RunFrames(2);
    EXPECT_EQ(installs, 1);
}

TEST_F(Clouds, TheStorePageFollowsAReviewCardThatWasShown) {
    int pages = 0;
    Browser::onOpen.Add(App, [&] { ++pages; });
    // The first two passes fail before a card appears. The last one shows a card that nobody has
    // answered yet, so there is no page in that case either.
    for (const char* failure : {"request", "launch", ""}) {
        Settings::Override("standIns.review.fail", failure);
        GameRating::Show();
        RunFrames(5);
        EXPECT_EQ(pages, 0);
    }
    // True means that a card was there to receive the answer; the page opens after it.
    EXPECT_TRUE(World::SendMessage("ReviewCard", "Answer", true));
    RunFrames();
    EXPECT_EQ(pages, 1);
}

TEST(AuthStandIn, GivesTheAccountThatTheSettingsDescribeOrNobody) {
    EXPECT_TRUE(platform::Auth::CurrentUser()->isAnonymous);
    Settings::Override("standIns.auth.anonymous", false);
    Settings::Override("standIns.auth.name", "Ada");
    // The empty entry between the two commas is dropped, leaving two providers.
    Settings::Override("standIns.auth.providers", "google.com,,playgames.google.com");
    const std::optional<platform::AuthUser> user = platform::Auth::CurrentUser();
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->isAnonymous);
    EXPECT_EQ(user->displayName, "Ada");
    EXPECT_EQ(user->providers, (std::vector<std::string>{"google.com", "playgames.google.com"}));
    // Signed out wins over the name and providers that are still set.
    Settings::Override("standIns.auth.signedIn", false);
    EXPECT_FALSE(platform::Auth::CurrentUser());
}

} // namespace
} // namespace zelto
