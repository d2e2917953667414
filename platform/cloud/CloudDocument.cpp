/*
 * Maps a document's operations to paths of the cloud service. Reads go through ReadAt and writes
 * through Write, and both check the answer's content, since a successful status alone doesn't
 * confirm the operation.
 */
#include "platform/cloud/CloudDocument.h"

#include "platform/http/Url.h"

namespace platform {
namespace {

Task<std::optional<Value>> ReadAt(std::string path) {
    const Value answer = co_await Cloud::Get(std::move(path));
    // Only an explicit false means that there is no document. An answer without "exists" must
    // still bring its fields, or it fails below.
    if (answer["exists"] == Value(false)) co_return std::nullopt;
    if (!answer["fields"].IsMap()) throw CloudError("The server's answer is no document", 0);
    co_return answer["fields"];
}

Task<> Write(std::string path, Value body) {
    const Value answer = co_await Cloud::Post(std::move(path), std::move(body));
    if (!answer["done"].AsBool()) throw CloudError("The server did not confirm the write", 0);
}

} // namespace

// The parts are escaped one by one, so a slash within an id can't split it into two path segments.
CloudDocument::CloudDocument(std::string_view collection, std::string_view id)
    : path(fmt::format("/documents/{}/{}", Url::Escape(collection), Url::Escape(id))) {}

Task<std::optional<Value>> CloudDocument::Read() const {
    return ReadAt(path);
}

Task<> CloudDocument::Replace(Value fields) const {
    return Write(path + "/replace", std::move(fields));
}

Task<> CloudDocument::Update(Value::Map fields) const {
    return Write(path + "/update", std::move(fields));
}

Task<> CloudDocument::Delete() const {
    return Write(path + "/delete", Value::Map{});
}

} // namespace platform
