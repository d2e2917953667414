/*
 * Checks that the player's document on the server and the balances on the device stay in step
 * across first boots, restarts, stopped servers and refused updates. A typical test boots the
 * services, changes cash, waits in Upload until no update is queued, and compares the balance with
 * the document read back from the server. PlayFirstRun leaves the two sides with different
 * balances, so the value after the next boot tells which side won. The tests at the end need no
 * server: they cover the map converters and the queue of pending paths.
 */
#include "engine/loop/Loop.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/core/playerdata/cloud/MapConverters.h"
#include "framework/core/playerdata/cloud/RemoteDocument.h"
#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/remotedata/RemoteDataManager.h"
#include "platform/cloud/CloudDocument.h"
#include "platform/http/Http.h"
#include "platform/storage/Settings.h"
#include "tests/framework/services/ServicesWorld.h"
#include "tests/support/RealServer.h"

namespace zelto::remotedata {
namespace {

using namespace platform;

class Mirror : public ServicesWorld {
protected:
    static Ref<Currency> Cash() { return UserCurrency::Get("Cash"); }
    static CloudDocument Document() { return {"Users", UserData::UserId()}; }

    static void Upload() {
        // An empty queue means that each update was either accepted or dropped, so this also
        // returns after a refusal.
        Settle([] { return FirestoreUserData::Requests().All().empty(); });
    }

    static Value Stored() {
        const auto read = Document().Read();
        Settle([&] { return read.IsDone(); });
        // A read without a result becomes a null value, which is how the first test sees that the
        // document is gone.
        return read.Result().value_or(Value());
    }

    static double StoredCash() { return Stored()["Currencies"]["1001"].AsDouble(); }

    // Leaves 100 in cash on the device and `onServer` on the server.
    void PlayFirstRun(double onServer = 100) {
        EarlierRun([=, this] {
            Boot("services");
            // AddValue takes a difference: with 30 in cash this adds 70, so the balance ends at
            // 100 whatever the start was.
            Cash()->AddValue(100 - Cash()->Value());
            // The queue has to be empty before the edit below, or a late update could put the
            // device's 100 over `onServer`.
            Upload();
            const Task<> edit = Document().Update({{"Currencies.1001", onServer}});
            Settle([&] { return edit.IsDone(); });
            Loop::Quit();
        });
    }
};

TEST_F(Mirror, TheFirstBootCreatesTheDocumentAndTwoGainsAreOneUpdate) {
    // The records hear of the new document before it has its address.
    RemoteDataUpdater<FirestoreUserData> listener;
    // "none" tells a listener that was never called from one called with an empty key and id.
    std::string addressHeard = "none";
    listener.onRemoteDataCreated.Add(App,
                                     [&](FirestoreUserData& document) { addressHeard = document.key + document.id; });
    Boot("services");
    EXPECT_EQ(addressHeard, "");
    EXPECT_EQ(RemoteDataManager::Get().key, "Users");
    Upload();
    EXPECT_EQ(Stored()["ProfileId"].AsText(), UserData::ProfileId());
    EXPECT_EQ(Stored()["LoginDay"].AsInt(), 1);

    // The boot's own requests are dropped from the list, so the count below covers just the two
    // gains.
    requests.clear();
    Cash()->AddValue(5);
    Cash()->AddValue(7);
    RunSeconds(2);
    EXPECT_EQ(Requests("/update").size(), 1u);
    EXPECT_EQ(StoredCash(), Cash()->Value());

    Finish(RemoteDataManager::DeleteAll());
    EXPECT_TRUE(Stored().IsNull());
}

TEST_F(Mirror, OverRealHttpABalanceEditedOnTheServerShowsAfterARestart) {
    const RealServer server;
    PlayFirstRun(777);
    Boot("services");
    EXPECT_EQ(Cash()->Value(), 777);
    EXPECT_EQ(UserData::LoginDay(), 1);
    // RealServer takes the requests over HTTP, so an empty list shows that the fixture's own
    // handler was not asked.
    EXPECT_TRUE(requests.empty());
}

TEST_F(Mirror, AGainMadeWhileTheServerWasStoppedSurvives) {
    // Optional, so that the server can be stopped between two runs and started again while the
    // test goes on.
    std::optional<RealServer> server(std::in_place);
    PlayFirstRun();
    server.reset();
    EarlierRun([this] {
        Boot("services");
        Cash()->AddValue(50);
        // With the server stopped, the device's own save is what carries the extra 50 to the next
        // run.
        UserCurrency::Ins()->Save();
    });
    server.emplace();
    Boot("services");
    EXPECT_EQ(Cash()->Value(), 150);
    EXPECT_EQ(StoredCash(), 150);
}

TEST_F(Mirror, AFailedReadLeavesTheStoredDocumentAlone) {
    PlayFirstRun(777);
    for (const HttpResponse& failure :
         {HttpResponse::Answer(500), HttpResponse::Answer(404), HttpResponse::Answer(200, "{}"),
          HttpResponse::Answer(200, "\xff"), HttpResponse::Failure("timed out"),
          HttpResponse::Answer(200, R"({"exists": true, "fields": {"Currencies": {"1001": "much"}}})")}) {
        // Each bad reply gets a run of its own on a device that holds 100. The balance must stay
        // at 100, and the single request shows that nothing was written or asked again within the
        // second.
        EarlierRun([&] {
            Answer("/documents/", failure);
            Boot("services");
            RunSeconds(1);
            EXPECT_EQ(Cash()->Value(), 100);
            EXPECT_EQ(Requests("/documents/").size(), 1u) << failure.body;
        });
    }
    Boot("services");
    // Still 777: had one of the failed runs uploaded its 100, that would be read here.
    EXPECT_EQ(Cash()->Value(), 777);
}

TEST_F(Mirror, AFailedUpdateIsSentAgainButARefusedOneIsDropped) {
    Boot("services");
    Upload();
    Answer("/update", HttpResponse::Answer(503));
    Cash()->AddValue(5);
    // Two seconds let the update meet the 503 before the answers are cleared; Upload then returns
    // once the repeated update has gone through.
    RunSeconds(2);
    answers.clear();
    Upload();
    const double accepted = Cash()->Value();
    EXPECT_EQ(StoredCash(), accepted);

    Answer("/update", HttpResponse::Answer(400));
    Cash()->AddValue(5);
    // The 400 empties the queue without storing anything, so the server keeps the balance accepted
    // before this gain.
    Upload();
    EXPECT_EQ(StoredCash(), accepted);
}

TEST(MapConverters, TolerantOnesSkipWhatStrictOnesRefuse) {
    // For int keys and double values, " 1 " is trimmed to 1 and "2.5" read as 2.5, while "x" is no
    // key and "many" no number. String keys with int values keep just "x", and int keys with
    // string values keep 1 and 4.
    const Value stored = Value::Map{{" 1 ", "2.5"}, {"x", 3}, {"4", "many"}};
    EXPECT_EQ(IntDoubleMapConverter::ToFirestore(IntDoubleMapConverter::FromFirestore(stored)),
              Value(Value::Map{{"1", 2.5}}));
    EXPECT_EQ(StringIntMapConverter::FromFirestore(stored).size(), 1u);
    EXPECT_EQ(IntStringMapConverter::FromFirestore(stored).size(), 2u);
    EXPECT_TRUE(IntMapConverter::FromFirestore({}).empty());
    EXPECT_ANY_THROW(StringDoubleMapConverter::FromFirestore(stored));
    EXPECT_ANY_THROW(StringStringMapConverter::FromFirestore({}));
}

// A map of whole paths goes in as it stands, path for path, beside the field-and-key form.
TEST(PendingRequests, AMapOfPathsAddsEachPathAsItIs) {
    // Holding "stats.12" does not make its parent "stats" held, and the number 1002 finds the path
    // made from the text "1002".
    BaseFirestoreData::AddRequests(Value::Map{{"stats.12", 3}, {"name", "Ann"}});
    BaseFirestoreData::AddRequests("wallet", Value::Map{{"1002", 5.5}});
    EXPECT_TRUE(BaseFirestoreData::IsHeld("stats.12"));
    EXPECT_TRUE(BaseFirestoreData::IsHeld("name"));
    EXPECT_TRUE(BaseFirestoreData::IsHeld("wallet", 1002));
    EXPECT_FALSE(BaseFirestoreData::IsHeld("stats"));
}

} // namespace
} // namespace zelto::remotedata
