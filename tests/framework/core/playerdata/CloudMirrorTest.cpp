/*
 * Follows player data into a cloud document that was either just created or fetched, and checks
 * the queue of writes still to be sent. Open sets up the updaters of currencies, profile and
 * inventory and then lets the document arrive; what has to go up gathers in
 * FirestoreUserData::Requests(), which Pending reads. Starting values come from PlayerWorld's
 * catalogues.
 */
#include "engine/content/Fields.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "tests/framework/core/playerdata/PlayerWorld.h"

namespace zelto::remotedata {
namespace {

using Document = RemoteDocument<FirestoreUserData>;

class CloudMirror : public PlayerWorld {
protected:
    CloudMirror() { TurnServicesOn(); }

    static void Open(const FirestoreUserData& document, Document::Arrival arrival) {
        // The updaters are created first so that they are in place when the document arrives.
        UserCurrency::Ins()->CreateRemoteUpdater();
        UserData::Ins()->CreateRemoteUpdater();
        UserInventory::Ins()->CreateRemoteUpdater();
        Document::Open(std::make_shared<FirestoreUserData>(document), arrival);
    }

    static Value Pending() { return FirestoreUserData::Requests().All(); }
};

TEST_F(CloudMirror, ANewDocumentGetsEverythingThatIsSynced) {
    // This sets attribute 1, which the catalogue marks sync: false. The last check makes sure it
    // never enters the queue.
    UserData::SetUserId("secret");
    Open(FirestoreUserData::Blank(), Document::Arrival::Created);
    const Value pending = Pending();
    EXPECT_EQ(pending["ProfileId"].AsText(), UserData::ProfileId());
    EXPECT_EQ(pending["Currencies.11"].AsDouble(), 20);
    EXPECT_EQ(pending["Stats.22"].AsDouble(), 0.5);
    EXPECT_EQ(pending["Items"]["30"]["Amount"].AsInt(), 8);
    for (const char* path : {"LoginDay", "Stats.23", "Attributes.2", "ChestKeys"})
        EXPECT_TRUE(pending.Find(path)) << path;
    EXPECT_FALSE(pending.Find("Attributes.1"));
}

TEST_F(CloudMirror, TheSyncTakesTheServersValuesButLeavesEarlierChangesAlone) {
    // These changes are made before the document arrives, so they win over its values: Cash stays
    // 50, Level stays 4, and Hammer keeps 8 + 1 = 9 though the document says 1.
    UserCurrency::Get(Cash)->SetValue(50);
    UserData::SetStat(Level, 4);
    UserInventory::Find(Hammer)->AddAmount(1);
    LogCapture log;
    Open(FromValue<FirestoreUserData>(Yaml(R"(
ProfileId: ABC123
LoginDay: 7
Currencies: {"10": 1, "11": 1000000}
Stats: {"20": 1, "21": 2.9, "22": 3, abc: 1}
Attributes: {"2": Ada}
Items: {"30": {Id: 30, Amount: 1}, "32": {Id: 32, Amount: 6, Stats: {"50": 2.5}}})")),
         Document::Arrival::Fetched);

    EXPECT_EQ(UserCurrency::Get(Cash)->Value(), 50);
    EXPECT_EQ(UserData::Stat(Level), 4);
    EXPECT_EQ(UserInventory::Find(Hammer)->Amount(), 9);

    // Values taken from the document are fitted to the catalogue: 1000000 Lives stop at the
    // maxValue of 100, 2.9 becomes 2 in the whole-number Xp, and 3 becomes a Float in Luck.
    EXPECT_EQ(UserCurrency::Get(Lives)->Value(), 100);
    EXPECT_EQ(UserData::Stat(Xp), 2);
    EXPECT_EQ(UserData::Stat(Luck), 3.0f);
    EXPECT_EQ(UserData::UserName(), "Ada");
    EXPECT_EQ(UserData::LoginDay(), 7);
    EXPECT_EQ(UserInventory::Find(Sword)->Amount(), 6);
    // An unusable key or value is logged and skipped by itself; the entries around it still apply.
    EXPECT_TRUE(log.Has("Skip invalid Stats key: 'abc'."));
    EXPECT_TRUE(log.Has("Skip invalid string-int entry: key='50', value='2.5'."));

    using testing::ElementsAre;
    using testing::Key;
    // The three earlier changes go up, and so does Rank (23), which the document lacks. Values
    // just taken from the document aren't sent back.
    EXPECT_THAT(Pending().Members(),
                ElementsAre(Key("Currencies.10"), Key("Stats.20"), Key("Items.30"), Key("Stats.23")));
}

TEST(PendingWrites, AWriteMadeWhileOthersTravelIsNotLost) {
    PendingWrites writes;
    writes.Add("Cash", 1);
    writes.Add("Items.1", 1);
    writes.Add("Level", 1);
    // A copy of what is being sent, so later Add calls don't alter it.
    const Value::Map travelling = writes.All();
    writes.Add("Cash", 2);
    writes.Add("Items", Value::Map{});
    // Cash was sent as 1 but is now 2, so it has to stay queued. Level is unchanged since the copy
    // and goes. Items was added after the copy and stays.
    writes.Remove(travelling);
    EXPECT_EQ(Value(writes.All()).ToJson(), R"({"Cash":2,"Items":{}})");
    // A queued path covers the paths below it, split at the dots, so Items holds Items.7.
    // ItemsSold merely begins with the same letters.
    EXPECT_TRUE(writes.Holds("Items.7"));
    EXPECT_FALSE(writes.Holds("ItemsSold"));
}

} // namespace
} // namespace zelto::remotedata
