#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/LocalBackend.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Xxtea.h"
#include "tests/support/Harness.h"

namespace platform::backend {
namespace {

class Backends : public testing::Test {
protected:
    int Post(const std::string& path, const std::string& json) {
        return backend.Handle(HttpRequest::Post(path, json, "application/json")).status;
    }

    std::string Fields(const std::string& path) {
        return Value::ParseJson(backend.Handle(HttpRequest::Get(path)).body).value()["fields"].ToJson();
    }

    Backend backend{TestFolder()};
};

TEST_F(Backends, AnUpdateMakesParentsAndAppliesItsPathsInOrder) {
    const std::string path = "/documents/Users/" + Url::Escape("a/'); DROP TABLE documents; --");
    Post(path + "/replace", R"({"Kept": 1, "Arena": null})");
    EXPECT_EQ(Post(path + "/update", R"({"Arena.Level": 2, "Q.1.Point": 3, "Q.1": {"Id": 1}, "Q.1.Done": true})"), 200);
    EXPECT_EQ(Fields(path), R"({"Kept":1,"Arena":{"Level":2},"Q":{"1":{"Id":1,"Done":true}}})");
    EXPECT_EQ(Fields("/documents/Users/a"), "null");
}

TEST_F(Backends, ABadRequestGetsA4xxAndChangesNothing) {
    Post("/documents/Users/a/replace", R"({"Kept": 1})");
    const std::tuple<const char*, const char*, int> cases[] = {
        {"/nowhere", "{}", 404},
        {"/config", "{}", 405},
        {"/documents/Users/absent/update", "{}", 404},
        {"/documents/Users/a/replace", "[]", 400},
        {"/documents/Users/a/update", "{", 400},
        {"/documents/Users/a/update", R"({"Kept": 2, "A..B": 1})", 400},
        {"/functions/syncdate-get", R"({"data": {"id": 1}})", 400},
        {"/functions/syncdate-pushdays", R"({"data": {"key": "k", "ids": [1, 2], "values": [1, "x"]}})", 400},
    };
    for (const auto& [path, body, status] : cases) EXPECT_EQ(Post(path, body), status) << path << body;
    EXPECT_EQ(Fields("/documents/Users/a"), R"({"Kept":1})");
    EXPECT_TRUE(backend.Data().Query("SELECT * FROM deadlines").empty());
}

TEST(Database, AKeptStatementStartsAfreshEachTime) {
    Database database(TestFolder() / "kept.sqlite");
    database.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)");
    const auto insert = [&](const Value& id) { return database.Execute("INSERT INTO t VALUES (?, 'a')", {id}); };
    EXPECT_EQ(insert(1), 1);
    EXPECT_THROW(insert(1), std::runtime_error);
    EXPECT_EQ(insert(2), 1);
    // A mark left out is null, not the last value bound to it.
    const auto pair = [&](const Value::List& marks) { return database.First("SELECT ?1 AS a, ?2 AS b", marks); };
    EXPECT_EQ(pair({1, 2}).ToJson(), R"({"a":1,"b":2})");
    EXPECT_EQ(pair({3}).ToJson(), R"({"a":3,"b":null})");
    const auto all = [&] { return database.Query("SELECT * FROM t ORDER BY id"); };
    EXPECT_EQ(all().size(), 2);
    EXPECT_THROW(database.Transact([&] {
        insert(3);
        throw std::runtime_error("undone");
    }),
                 std::runtime_error);
    database.Execute("ALTER TABLE t ADD COLUMN extra INTEGER DEFAULT 7");
    EXPECT_EQ(Value(all()).ToJson(), R"([{"id":1,"name":"a","extra":7},{"id":2,"name":"a","extra":7}])");
    // A second connection writes while the first has read: the kept statement holds no lock on the file.
    Database other(TestFolder() / "kept.sqlite");
    EXPECT_EQ(other.Execute("INSERT INTO t VALUES (4, 'b', 0)"), 1);
    EXPECT_EQ(all().size(), 3);
}

TEST(ServiceAddresses, TheSettingsMoveAllServicesOrOne) {
    const std::string authored = "https://backend.invalid/tracking/";
    EXPECT_EQ(ServiceAddress("tracking", authored), authored);
    Settings::Override("services.url", "http://127.0.0.1:9/");
    EXPECT_EQ(ServiceAddress("tracking", authored), "http://127.0.0.1:9/tracking/");
    Settings::Override("services.tracking", "https://example.org/t/");
    EXPECT_EQ(ServiceAddress("tracking", authored), "https://example.org/t/");
}

TEST(Cipher, MatchesAnIndependentEncodingAndRefusesAnotherKey) {
    EXPECT_EQ(Xxtea::EncryptToBase64(R"({"id":"abcd"})", "fifteen letters"), "6k5no5xyY0AIJHtVOZ2UzIjRp/c=");
    EXPECT_EQ(Xxtea::Decrypt(Xxtea::Encrypt("x", "a key of more than sixteen"), "a key of more th"), "x");
    EXPECT_FALSE(Xxtea::Decrypt(Xxtea::Encrypt("secret", "one"), "another"));
    EXPECT_FALSE(Xxtea::Decrypt("short", "one"));
}

} // namespace
} // namespace platform::backend
