// The document database: /documents/COLLECTION/ID.
#include "engine/core/text/Strings.h"
#include "platform/backend/Routes.h"

namespace platform::backend {
namespace {

// The most names a dotted path may have, which bounds how deep one change can nest a document.
constexpr size_t MaxPathDepth = 20;

// Nothing when there is no such row. Stored text that doesn't parse is a plain runtime_error and
// not a Refusal, since the caller didn't cause it.
std::optional<Value> Load(const Call& call) {
    const Value row = call.database.First("SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                          {call.arguments[0], call.arguments[1]});
    if (row.IsNull()) return std::nullopt;
    std::optional<Value> fields = Value::ParseJson(row["fields"].AsText());
    if (!fields) throw std::runtime_error("A stored document is damaged");
    return fields;
}

HttpResponse Done() {
    return JsonAnswer(Value::Map{{"done", true}});
}

// Writes the whole document, whether or not one was there: the primary key of collection and id
// makes OR REPLACE overwrite the old row.
HttpResponse Store(const Call& call, const Value& fields) {
    call.database.Execute("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)",
                          {call.arguments[0], call.arguments[1], fields});
    return Done();
}

Value SentFields(const Call& call) {
    Value fields = call.Json();
    if (!fields.IsMap()) throw Refusal("The fields must be a map");
    return fields;
}

// A parent that is missing, null or no map becomes an empty map.
void SetPath(Value& document, std::string_view path, const Value& value) {
    const std::vector<std::string> names = Split(path, '.');
    if (names.size() > MaxPathDepth || std::ranges::count(names, "") > 0) throw Refusal("A field path is malformed");
    // Steps down one name at a time, then overwrites what it reaches. With "a.b" and 5, {"a":
    // {"x": 1}} becomes {"a": {"x": 1, "b": 5}}.
    Value* field = &document;
    for (const std::string& name : names) field = &field->EditMembers()[name];
    *field = value;
}

// An absent document is an answer like any other, so that a 404 from a wrong address can't pass for one.
HttpResponse Read(const Call& call) {
    const std::optional<Value> fields = Load(call);
    return JsonAnswer(Value::Map{{"exists", fields.has_value()}, {"fields", fields.value_or(Value())}});
}

HttpResponse Replace(const Call& call) {
    return Store(call, SentFields(call));
}

// Changes the named fields and keeps the rest, whereas Replace drops whatever wasn't sent. Unlike
// Replace, it needs an existing document.
HttpResponse Update(const Call& call) {
    const Value changes = SentFields(call);
    std::optional<Value> document = Load(call);
    if (!document) throw Refusal("There is no such document", Status::NotFound);
    // The changes go into the loaded copy, so a malformed path refuses the request before anything
    // is written. They apply in turn, and a later path may build on an earlier one.
    for (const auto& [path, value] : changes.Members()) SetPath(*document, path, value);
    return Store(call, *document);
}

// Deleting a document that doesn't exist also answers "done".
HttpResponse Delete(const Call& call) {
    call.database.Execute("DELETE FROM documents WHERE collection = ? AND id = ?",
                          {call.arguments[0], call.arguments[1]});
    return Done();
}

const Routes routes(
    {"CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, fields TEXT, PRIMARY KEY (collection, id))"},
    {
        {HttpMethod::Get, "/documents/{}/{}", Read},
        {HttpMethod::Post, "/documents/{}/{}/replace", Replace},
        {HttpMethod::Post, "/documents/{}/{}/update", Update},
        {HttpMethod::Post, "/documents/{}/{}/delete", Delete},
    });

} // namespace
} // namespace platform::backend
