/*
 * Plays purchases through the store against the commerce backend and checks that each one is paid
 * out once and acknowledged, whatever fails in between. A test calls Start, orders packages, and
 * reads the outcome from the diary, the coin balance and GrantsOnHold, which asks the service
 * itself what is still waiting. Earlier runs stand for restarts and for a process killed before
 * its save. Answers in `forced` take the backend's place for chosen addresses. The last tests
 * cover the service's status words, the parsing of replies, and the host bridge with the missions
 * that use it.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/commerce/TikTokIapClient.h"
#include "framework/store/commerce/TikTokLocalStore.h"
#include "framework/store/commerce/TikTokRecords.h"
#include "framework/store/commerce/TikTokSession.h"
#include "framework/store/commerce/TikTokStoreBootstrap.h"
#include "framework/store/commerce/TikTokStoreBridge.h"
#include "framework/store/missions/TikTokMissions.h"
#include "platform/backend/Backend.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/Settings.h"
#include "tests/framework/store/StoreWorld.h"
#include "tests/support/RealServer.h"

namespace zelto::tiktok {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* TopUp = "com.zeltos.tarnowvale.top_up";
constexpr const char* NoAds = "com.zeltos.tarnowvale.no_ads";

class Commerce : public StoreWorld {
protected:
    Commerce() {
        // The two packages pay different amounts of the same currency, 100 and 1, so the total
        // shows which were paid: 101 means each of them once.
        SetCatalogue("IAPPackageAsset", R"(
groups: [{id: 10, name: Packs}]
datas:
  - {id: 11, groupId: 10, name: Purse, productId: com.zeltos.tarnowvale.top_up,
     rewards: [{currencies: [{contentId: 1002, amount: 100}]}]}
  - {id: 13, groupId: 10, name: Crown, productId: com.zeltos.tarnowvale.no_ads, type: NonConsumable,
     rewards: [{currencies: [{contentId: 1002, amount: 1}]}]})");
        platform::Http::ServeLocally(std::string(platform::LocalBackend::Origin), [this](const HttpRequest& request) {
            // Counts logins that reach this process; those sent to a RealServer do not pass here.
            if (request.url.ends_with("/login")) ++logins;
            if (request.timeoutSeconds != HttpRequest::NoTimeOut) ++timed;
            // Keys are tried in alphabetical order, and the first piece found in the address
            // decides the reply.
            for (const auto& [piece, answer] : forced) {
                if (request.url.find(piece) != std::string::npos) return answer;
            }
            return platform::LocalBackend::Instance().Handle(request);
        });
    }

    // The user, the setting and the registration have to be in place before StartStore. A test
    // that needs a stored token, a forced login reply or the stub sets it before it calls this.
    void Start() {
        UserData::SetUserId("ann");
        platform::Settings::Override("commerce.enabled", true);
        TikTokStoreBootstrap::Register();
        StartStore();
        RunSeconds(1);
    }

    static void Order(int packageId) {
        IAPManager::Ins()->DoPurchase(UserStore::Ins()->Find(packageId));
        RunSeconds(2);
    }

    // Once the acknowledgements that wait for the disk have gone, over the wall clock's network too: the disk and the
    // network quiet for some frames running, as a save's result may queue a save whose result sends the request.
    static size_t GrantsOnHold() {
        int quietFrames = 0;
        Settle([&] {
            platform::DiskWriter::Wait();
            const bool isQuiet = !platform::DiskWriter::IsBusy() && platform::Http::OpenRequests() == 0;
            // One busy frame sets the count back to zero, so eleven quiet frames in a row are
            // needed.
            quietFrames = isQuiet ? quietFrames + 1 : 0;
            return quietFrames > 10;
        });
        // A client of its own asks the service directly, so the number does not depend on what the
        // store has recorded locally.
        TikTokIapClient client;
        const auto grants = client.FetchGrantsAsync();
        Settle([&] { return grants.IsDone(); });
        return grants.Result().size();
    }

    // Answers in the backend's place, by a piece of the address.
    std::map<std::string, HttpResponse> forced;
    int logins = 0;
    // Requests that a time-out of their own would cut short.
    int timed = 0;
};

TEST_F(Commerce, APurchaseIsGrantedAndAcknowledgedAndAnExpiredTokenCostsOneLogin) {
    Start();
    const double before = Amount(Coin);
    EXPECT_EQ(IAPManager::Ins()->GetProduct(TopUp)->metadata.localizedPriceString, "99 Beans");
    // The token from Start is now unknown to the backend. The next request is refused, and one
    // more login makes two in all, however many requests follow.
    platform::LocalBackend::Instance().Data().Execute("DELETE FROM commerce_sessions");
    Order(Purse);
    Order(Crown);
    // Both purchases are already paid, so restoring must add nothing to the 101 coins.
    IAPManager::Ins()->RestoreTransaction();
    RunSeconds(2);

    EXPECT_EQ(Amount(Coin), before + 101);
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(GrantsOnHold(), 0u);
    EXPECT_EQ(timed, 0) << "a slow answer would fail a paid purchase";
}

TEST_F(Commerce, OverRealHttpAnUnknownTokenIsReplacedAndAPurchaseIsAcknowledged) {
    const RealServer server;
    // Saved before Start, so the session begins with a token that the server does not know and has
    // to replace it.
    TikTokLocalStore::Save("tiktok_session_token", "expired");
    Start();
    // Real answers take wall-clock time, which the second run in Start need not cover, so the test
    // waits for the store and for open requests.
    Settle([] { return IAPManager::Ins()->Initialized() && platform::Http::OpenRequests() == 0; });
    Order(Purse);
    // The diary first hears "begin" and then the outcome, so two entries mean that the purchase
    // has ended.
    Settle([this] { return diary->heard.size() > 1 && platform::Http::OpenRequests() == 0; });

    EXPECT_THAT(diary->heard, ElementsAre("begin", std::string("got ") + TopUp));
    EXPECT_EQ(GrantsOnHold(), 0u);
    EXPECT_EQ(logins, 0) << "The backend in this process was asked";
}

TEST_F(Commerce, ARefusedAcknowledgementAndARestartGrantNothingTwice) {
    EarlierRun([this] {
        // The purchase is paid on the device, but the service never learns of it and goes on
        // listing the grant.
        forced["/ack"] = HttpResponse::Answer(503);
        Start();
        Order(Purse);
        EXPECT_EQ(GrantsOnHold(), 1u);
    });
    const LogCapture log;
    // The grant is listed again at this start. The local record shows it as paid, so it is
    // acknowledged without a payout and the diary stays empty.
    Start();
    EXPECT_TRUE(log.Has("already applied locally"));
    EXPECT_THAT(diary->heard, ElementsAre());
    EXPECT_EQ(GrantsOnHold(), 0u);
    EXPECT_EQ(logins, 0);
}

TEST_F(Commerce, AGrantKilledBeforeItReachedTheDiskIsSentAgain) {
    EarlierRun([this] {
        Start();
        // The writes made by the start have to be on the disk before the writer is blocked, so
        // that what the kill takes away is the purchase's own save.
        platform::DiskWriter::Wait();
        // The disk never gets to the grant's save: the kill strikes first.
        platform::DiskWriter::beforeJob = [] { std::this_thread::sleep_for(std::chrono::hours(1)); };
        Order(Purse);
        // _exit does not flush the C streams, so output still in their buffers would be lost
        // without this.
        std::fflush(nullptr);
        // The exit code tells the parent whether a check failed in this run. Ending here also
        // skips the destructors, as a kill would.
        _exit(testing::Test::HasFailure());
    });
    Start();
    // No "begin" here: the payout comes from the grant that the service still holds, not from a
    // new order.
    EXPECT_THAT(diary->heard, ElementsAre(std::string("got ") + TopUp));
    EXPECT_EQ(Amount(Coin), 100);
    EXPECT_EQ(GrantsOnHold(), 0u);
}

TEST_F(Commerce, AGrantThatNeverArrivedIsPaidAtTheNextStart) {
    UserData::SetUserId("ann");
    TikTokIapClient client;
    // Bought through a bare client before the store is up, so nothing on the device has paid or
    // recorded it.
    Finish(client.PurchaseAsync(TopUp));
    Start();
    EXPECT_THAT(diary->heard, testing::Contains(std::string("got ") + TopUp).Times(1));
    EXPECT_EQ(GrantsOnHold(), 0u);
}

TEST_F(Commerce, AProductBoughtOnceAndOwnedAtTheServiceArrivesOnANewDevice) {
    UserData::SetUserId("ann");
    TikTokIapClient client;
    // Bought and delivered elsewhere: the service lists no grant for it, only what the player owns.
    const TikTokFulfilledOrder bought = Finish(client.PurchaseAsync(NoAds));
    // Once acknowledged, the purchase is no longer a grant, and ownership alone must bring it to
    // this device.
    EXPECT_TRUE(Finish(client.AcknowledgeGrantAsync(bought.AckId())));
    Start();
    EXPECT_THAT(diary->heard, ElementsAre(std::string("got ") + NoAds));
    EXPECT_EQ(Amount(Coin), 1);

    // The start has already delivered the product, so the restore finds nothing new and reports 0.
    IAPManager::Ins()->RestoreTransaction();
    RunSeconds(2);
    EXPECT_THAT(diary->heard, ElementsAre(std::string("got ") + NoAds, "restored 0"));
}

TEST_F(Commerce, ThePollsLastWordEndsThePurchase) {
    Start();
    for (const auto& [reply, heard] : {std::pair{R"({"status": "CANCELLED"})", "UserCancelled"},
                                       {R"({"order": {"order_id": "7", "status": "refund_review"}})", "Unknown"},
                                       {"<html>", "Unknown"},
                                       {R"({"status": "payment_pending"})", "Unknown"}}) {
        forced["/orders/"] = HttpResponse::Answer(200, reply);
        // The cases share one store, so the entries of the case before have to go.
        diary->heard.clear();
        Order(Purse);
        // A reply that stays at "payment_pending" has no end of its own, so the purchase ends when
        // the polling gives up. That can take longer than the two seconds in Order.
        RunUntil([this] { return diary->heard.size() > 1; }, 100);
        EXPECT_THAT(diary->heard, ElementsAre("begin", heard)) << reply;
    }
}

TEST_F(Commerce, TheTokenIsNeitherStoredInTheClearNorLogged) {
    const LogCapture log;
    // The failed reply carries a token in its body: the log has to name the status and leave the
    // body out.
    forced["/login"] = HttpResponse::Answer(500, R"({"sessionToken": "s3cret"})");
    Start();
    EXPECT_TRUE(log.Has("auth failed (500)"));
    EXPECT_FALSE(log.Has("s3cret"));

    TikTokLocalStore::Save("token", "s3cret");
    // Read past the store, once the writer thread has written it.
    platform::DiskWriter::Drain();
    // The store keeps each value in a file named after its key, which lets the test read the raw
    // bytes.
    const auto file = platform::DataFolder::Path() / "token";
    std::ifstream stored(file);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(stored), {}), testing::Not(HasSubstr("s3cret")));
    // Other users of the machine must have no right to read the file.
    EXPECT_EQ(status(file).permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none);
    // Through the store the same value comes back in full, so the file holds it in a form that can
    // be reversed.
    EXPECT_EQ(TikTokLocalStore::Load("token"), "s3cret");
}

TEST_F(Commerce, TheStubClientSellsWithoutAService) {
    // Set before Start, because the store picks its client there. No login follows, as the stub
    // does not ask the backend.
    platform::Settings::Override("commerce.stub", true);
    Start();
    Order(Purse);
    EXPECT_THAT(diary->heard, ElementsAre("begin", std::string("got ") + TopUp));
    EXPECT_EQ(logins, 0);
}

// Nothing in the store asks these yet: the service's words, compared without regard to case, and its fallbacks.
TEST(CommerceWords, StatusesAndKeysReadAsTheServiceListsThem) {
    // Case does not matter but spelling does: "cancelled" with two l's does not match "canceled".
    const std::tuple<std::string_view, std::string_view, bool> orders[] = {{"Fulfilled", "fulfilled", true},
                                                                           {"payment_pending", "PAYMENT_PENDING", true},
                                                                           {"cancelled", "canceled", false}};
    for (const auto& [status, expected, is] : orders) EXPECT_EQ(TikTokOrderStatus::Is(status, expected), is) << status;
    EXPECT_TRUE(TikTokGrantStatus::IsAvailable("Available"));
    EXPECT_FALSE(TikTokGrantStatus::IsAvailable(TikTokGrantStatus::Delivered));
    EXPECT_TRUE(TikTokGrantStatus::IsSandboxEnvironment("SANDBOX"));
    EXPECT_FALSE(TikTokGrantStatus::IsSandboxEnvironment("production"));

    // A reward key, else the entitlement, on a grant and on an order alike.
    const Value keyed = Value::Map{{"rewardKey", "coins"}, {"entitlementId", "e1"}};
    // An empty reward key counts as absent, so the entitlement is used. With neither present the
    // result is an empty text.
    const Value entitled = Value::Map{{"rewardKey", ""}, {"entitlementId", "e1"}};
    EXPECT_EQ(TikTokGrantDto{keyed}.RewardKey(), "coins");
    EXPECT_EQ(TikTokGrantDto{entitled}.RewardKey(), "e1");
    EXPECT_EQ(TikTokOrderDto{entitled}.RewardKey(), "e1");
    EXPECT_EQ(TikTokOrderDto{Value::Map{}}.RewardKey(), "");
}

TEST(CommerceWords, AnUnreadableReplyFailsWithWhyItCouldNotBeRead) {
    // An empty body is no error and reads as null.
    EXPECT_TRUE(TikTokSession::Parse("").IsNull());
    EXPECT_EQ(TikTokSession::Parse(R"({"a":1})")["a"].AsInt(), 1);
    // Rethrowing is the way to reach the text of a stored exception. Without an inner one this
    // returns "", which fails the check for the cause.
    const auto innerMessage = [](const TikTokStoreException& error) -> std::string {
        try {
            if (error.Inner()) std::rethrow_exception(error.Inner());
        } catch (const std::exception& inner) {
            return inner.what();
        }
        return "";
    };
    // The first text breaks off and is not JSON. The second is valid JSON but a list where an
    // object is needed.
    for (const auto& [json, cause] : {std::pair{R"({"a":)", "parse error"}, {"[1]", "not a record"}}) {
        try {
            TikTokSession::Parse(json);
            ADD_FAILURE() << json;
        } catch (const TikTokStoreException& error) {
            EXPECT_EQ(error.what(), std::string("Unreadable response: ") + json);
            EXPECT_THAT(innerMessage(error), HasSubstr(cause));
        }
    }
}

TEST(HostBridge, ARequestEndsOnceByItsReplyOrItsTimeOut) {
    TikTokStoreBridge& bridge = TikTokStoreBridge::Ins();
    const auto cancelled = bridge.CreateRequest(5);
    const auto late = bridge.CreateRequest(1);
    // The replies name requests "1" and "2" by hand, so the test needs these two to be the first
    // that the bridge makes in this process.
    bridge.OnBridgeResult(R"({"requestId": "1", "ok": false, "error": "Cancelled by user"})");
    // Two seconds pass the limit of the second request, and the first has already ended by its
    // reply. The "ok" that follows comes too late to change the time-out.
    RunSeconds(2);
    bridge.OnBridgeResult(R"({"requestId": "2", "ok": true})");

    // A failed reply saying "Cancelled by user" surfaces as the cancelled exception, so callers
    // can tell it from a real failure.
    EXPECT_THROW(cancelled.answer.Result(), TikTokPurchaseCancelledException);
    EXPECT_THAT([&] { late.answer.Result(); }, ThrowsMessage<TikTokStoreException>("bridge_timeout after 1s"));
}

TEST(HostBridge, AMissionTakesOneRequestAtATimeAndIsFreeOnceItCompletes) {
    using Start = void (*)(Callback<>, Callback<const std::string&>, Callback<>);
    using Reward = void (*)(Callback<bool>, Callback<const std::string&>, Callback<>);
    const std::tuple<Start, Reward, void (*)(), std::string, std::string> missions[] = {
        {&TiktokCreateShortcutGame::AddShortcut, &TiktokCreateShortcutGame::GetShortcutMissionReward,
         &TiktokCreateShortcutGame::ClearCallbacks, "addShortcut", "getShortcutMissionReward"},
        {&TikTokRevisitGame::StartEntranceMission, &TikTokRevisitGame::GetEntranceMissionReward,
         &TikTokRevisitGame::ClearCallbacks, "startEntranceMission", "getEntranceMissionReward"}};
    for (const auto& [start, reward, clear, startName, rewardName] : missions) {
        std::vector<std::string> heard;
        const Callback<const std::string&> note{App, [&](const std::string& error) { heard.push_back(error); }};
        const auto askAgain = [&, reward] { reward({}, note, {}); };
        // The start fails at once, as no host is there. Its error handler notes that and asks for
        // the reward while the request still counts as open, which gives "request_in_progress".
        // The completion handler asks again, and now the reward request gets through to its own
        // "api_not_supported".
        start({}, {App, [&](const std::string& error) { note(error), askAgain(); }}, {App, askAgain});
        EXPECT_THAT(heard, ElementsAre("api_not_supported:" + startName, "request_in_progress",
                                       "api_not_supported:" + rewardName));

        // Cleared, a request's completion is never heard, and the bridge is free at once.
        heard.clear();
        // Clearing inside the error handler frees the bridge before the completion is due. The
        // reward request goes through, and the completion handler, which would fail the test, is
        // not called.
        start({}, {App, [&, clear](const std::string&) { clear(), askAgain(); }}, {App, [&] { FAIL(); }});
        EXPECT_THAT(heard, ElementsAre("api_not_supported:" + rewardName));
    }
}

} // namespace
} // namespace zelto::tiktok
