// The callable functions. Each takes {"data": ...} and answers {"result": one JSON text}.
#include "engine/core/time/Calendar.h"
#include "platform/backend/Routes.h"
#include "platform/storage/Crypto.h"

namespace platform::backend {
namespace {

constexpr int DaysInWeek = 7;
// A double, so that season lengths and the divisions by them keep fractions.
constexpr double SecondsInDay = 24 * 60 * 60;
constexpr int SeasonDays = 30;

// Each gives the end, in UTC, of so many periods from now. Days end at the server's midnight.
using Period = DateTime (*)(int count);

// Counts from this very moment, unlike the periods below, which count from the start of today.
DateTime AfterSeconds(int count) {
    return Calendar::UtcNow().AddSeconds(count);
}

// A count of 1 ends at the coming midnight, not 24 hours from now. The days are added in local
// time and converted to UTC last.
DateTime AfterDays(int count) {
    return Calendar::ToUtc(Calendar::Today().AddDays(count));
}

DateTime AfterWeeks(int count) {
    // The product is made in double, so a large count can't overflow an int.
    return Calendar::ToUtc(Calendar::Today().AddDays(double{DaysInWeek} * count));
}

// Counts months from today's date, not from the first of the month.
DateTime AfterMonths(int count) {
    return Calendar::ToUtc(Calendar::Today().AddMonths(count));
}

// The 64-bit and 32-bit readings differ when a number doesn't fit: 3000000000 is refused, not cut
// down.
int Integer(const Value& value) {
    if (!value.IsInteger() || value.AsInt64() != value.AsInt()) throw Refusal("A 32-bit integer is needed");
    return value.AsInt();
}

// Negative once the deadline has passed, since expired rows stay until they are deleted or
// replaced.
double SecondsLeft(const Value& row) {
    return DateTime::FromUnixMilliseconds(row["ends"].AsInt64()).SecondsSince(Calendar::UtcNow());
}

// Stores the end as an absolute time, so the seconds left can be worked out afresh on each read. A
// second push for the same key and id replaces the first.
double Push(Database& database, const std::string& key, int id, DateTime end) {
    database.Execute("INSERT OR REPLACE INTO deadlines VALUES (?, ?, ?)", {key, id, end.UnixMilliseconds()});
    return end.SecondsSince(Calendar::UtcNow());
}

// Sets a deadline for each id from the value at the same index: ids [3, 4] with values [60, 90]
// and AfterSeconds end in 60 and 90 seconds. `EndOf` is a template argument so that each instance
// has the plain signature that Callable takes.
template <Period EndOf>
Value PushMany(Database& database, const Value& data) {
    const std::string& key = RequireText(data, "key");
    const Value::List& ids = data["ids"].Items();
    // Checked before the loop, which indexes both lists with one counter. A bad integer further on
    // still refuses the whole request, and the route's transaction undoes the pushes already made.
    if (ids.empty() || ids.size() != data["values"].Items().size()) throw Refusal("Each id needs one value");
    Value::List answers;
    for (size_t i = 0; i < ids.size(); ++i) {
        const double seconds = Push(database, key, Integer(ids[i]), EndOf(Integer(data["values"][i])));
        answers.emplace_back(Value::Map{{"id", ids[i]}, {"seconds", seconds}});
    }
    return answers;
}

Value PushOne(Database& database, const Value& data, DateTime end) {
    return Value::Map{{"seconds", Push(database, RequireText(data, "key"), Integer(data["id"]), end)}};
}

Value PushWeek(Database& database, const Value& data) {
    return PushOne(database, data, AfterWeeks(Integer(data["week"])));
}

Value PushMonth(Database& database, const Value& data) {
    return PushOne(database, data, AfterMonths(Integer(data["month"])));
}

// With no deadline the map is empty, which the caller can tell from a deadline that has passed,
// whose "seconds" is negative.
Value GetDeadline(Database& database, const Value& data) {
    const Value row = database.First("SELECT ends FROM deadlines WHERE key = ? AND id = ?",
                                     {RequireText(data, "key"), Integer(data["id"])});
    return row.IsNull() ? Value::Map{} : Value::Map{{"seconds", SecondsLeft(row)}};
}

Value GetDeadlines(Database& database, const Value& data) {
    Value::Map seconds;
    for (const Value& row : database.Query("SELECT * FROM deadlines WHERE key = ?", {RequireText(data, "key")})) {
        // Members are named by id, as in {"3": 42.5}. The table's primary key allows an id once
        // per key, so no name comes up twice.
        seconds.AddNew(row["id"].ToString(), SecondsLeft(row));
    }
    return seconds;
}

// Removes the deadlines of all ids under the key, and succeeds when there are none.
Value DeleteDeadlines(Database& database, const Value& data) {
    database.Execute("DELETE FROM deadlines WHERE key = ?", {RequireText(data, "key")});
    return Value::Map{};
}

Value GetSeason(Database&, const Value&) {
    const DateTime firstSeason(2026, 1, 1);
    constexpr double SeasonSeconds = SeasonDays * SecondsInDay;
    const double elapsed = Calendar::UtcNow().SecondsSince(firstSeason);
    // Seasons run back to back and count from 1. After 45 days, 45 / 30 is cut to 1, giving season
    // 2, and 60 - 45 leaves 15 days. Before the first season the max holds the number at 1.
    const int season = std::max(static_cast<int>(elapsed / SeasonSeconds), 0) + 1;
    return Value::Map{{"season", season}, {"seconds", season * SeasonSeconds - elapsed}};
}

// No account service stands behind these two, so any code is good until it is revoked. Only its digest is kept.
std::string CodeDigest(const Value& data) {
    return Crypto::ToHex(Crypto::Sha256(RequireText(data, "code")));
}

Value GetRefreshToken(Database& database, const Value& data) {
    const bool isRevoked = !database.Query("SELECT 1 FROM revoked_codes WHERE digest = ?", {CodeDigest(data)}).empty();
    // The new token isn't stored, so each call for a code that isn't revoked gives a different
    // one.
    return isRevoked ? Value::Map{{"result", 1}} : Value::Map{{"result", 0}, {"refresh_token", Crypto::NewGuid()}};
}

Value RevokeToken(Database& database, const Value& data) {
    // OR IGNORE adds no row for a digest already there, so the first revocation answers 0 and a
    // repeat answers 1.
    const int added = database.Execute("INSERT OR IGNORE INTO revoked_codes VALUES (?)", {CodeDigest(data)});
    return Value::Map{{"result", added > 0 ? 0 : 1}};
}

// Wraps a function as a route's handler. The function's answer is turned to JSON text and then
// placed in the outer JSON as a string, so the client parses twice. The parsed request is a
// temporary that lives until the call ends, so `data` must not be kept by reference.
template <Value (*Function)(Database&, const Value&)>
HttpResponse Callable(const Call& call) {
    return JsonAnswer(Value::Map{{"result", Function(call.database, call.Json()["data"]).ToJson()}});
}

const Routes routes(
    {
        "CREATE TABLE IF NOT EXISTS deadlines (key TEXT, id INTEGER, ends INTEGER, PRIMARY KEY (key, id))",
        "CREATE TABLE IF NOT EXISTS revoked_codes (digest TEXT PRIMARY KEY)",
    },
    {
        {HttpMethod::Post, "/functions/syncdate-pushseconds", Callable<PushMany<AfterSeconds>>},
        {HttpMethod::Post, "/functions/syncdate-pushdays", Callable<PushMany<AfterDays>>},
        {HttpMethod::Post, "/functions/syncdate-pushweek", Callable<PushWeek>},
        {HttpMethod::Post, "/functions/syncdate-pushmonth", Callable<PushMonth>},
        {HttpMethod::Post, "/functions/syncdate-get", Callable<GetDeadline>},
        {HttpMethod::Post, "/functions/syncdate-gets", Callable<GetDeadlines>},
        {HttpMethod::Post, "/functions/syncdate-delete", Callable<DeleteDeadlines>},
        {HttpMethod::Post, "/functions/arena-get", Callable<GetSeason>},
        {HttpMethod::Post, "/functions/apple-getrefreshtoken", Callable<GetRefreshToken>},
        {HttpMethod::Post, "/functions/apple-revoketoken", Callable<RevokeToken>},
    });

} // namespace
} // namespace platform::backend
